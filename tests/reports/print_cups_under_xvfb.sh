#!/usr/bin/env bash
# Prints "Print Reading Layout" through a real CUPS scheduler, as a user would: the program
# runs under a virtual display, loads a reading through the File menu, and prints the layout to
# the default printer, a cups-pdf queue. The PDF that cups-pdf writes is read with pdftotext.
#
# The scheduler is a private one, started here and stopped at the end: it listens only on a
# socket in the test's folder, so the machine's own CUPS (if any) and its default printer are
# left alone. cups-pdf runs as root, so the test needs root; otherwise it is skipped (77).
# Argument: the build folder.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
files=$(cd "$here/../readingfiles" && pwd)

work=$(mktemp -d /tmp/keswin-cups.XXXXXX)
queue=keswin$$
source "$here/../support/private_cups.sh"
source "$here/../support/xvfb_app.sh"
cleanup() {
  private_cups_stop
  rm -rf "$work"
}
trap cleanup EXIT
private_cups_check pdftocairo xvfb-run xdotool python3
private_cups_start

# The program on a copy of its folder, with a reading to load.
xvfb_app_prepare "$build" "$work/app"
mkdir -p "$app/Readings"
export HOME=$app
python3 "$files/reading_file.py" sample "$app/Readings/Sample.bin"

xvfb_app_run 150 '
  out=$2
  "$1" & pid=$!
  window "Keswin Tarot" >/dev/null || fail "the program did not show its window"
  sleep 1
  file_menu Down Down Down Down Return
  answer "Load Reading" alt+o
  sleep 0.5
  file_menu Down Down Down Down Down Down Down Down Down Down Down Return
  answer "Print Spread" alt+o
  # The system print dialog, on the default printer: its Print button is the default one.
  answer "Print Reading Layout" Return
  for _ in $(seq 150); do
    ls "$out"/*.pdf >/dev/null 2>&1 && break
    sleep 0.4
  done
  sleep 0.5
  file_menu Up Return
  wait "$pid"' "$build/keswin-tarot" "$work/out"

pdf=$(ls "$work"/out/*.pdf 2>/dev/null | head -n 1) || true
if [ -z "$pdf" ]; then
  echo "cups-pdf wrote no file"
  lpstat -W completed -o 2>/dev/null || true
  cat "$work/log/error_log" 2>/dev/null || true
  exit 1
fi
text=$(pdftotext -layout "$pdf" -)
check() { grep -q -- "$1" <<<"$text" || { echo "the printed page lacks \"$1\""; echo "$text"; exit 1; }; }
check "Tarot Reading for Zo"
check "Will the move"
check "1 Kether, the Crown"
check "2 Chokmah"
# The empty position is not on the layout page.
if grep -q "3 Binah" <<<"$text"; then echo "an empty position was printed"; exit 1; fi
echo "1 passed, 0 failed"
