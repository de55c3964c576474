#!/usr/bin/env bash
# A batch run with "Output" 0 prints on the default printer of a real CUPS scheduler: a private
# scheduler started here, listening only on a socket in the test's folder, with a cups-pdf queue
# as its default printer. The run has no display. The PDF that cups-pdf writes must start with
# the layout page: the batch header (title line, then the question) above the positions' labels.
# The machine's own CUPS and printers are left alone. cups-pdf runs as root, so without root the
# test is skipped (77).
# Arguments: the program, the build folder.
set -euo pipefail
program=$1
build=$2

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/keswin-batch-cups.XXXXXX)
queue=keswinbatch$$
source "$here/../support/private_cups.sh"
cleanup() {
  private_cups_stop
  rm -rf "$work"
}
trap cleanup EXIT
private_cups_check
private_cups_start
mkdir -p "$work/app/tmp"

app=$work/app
for item in Decks RIdara.db Tiles art sound CardKey.ini AstroKey.ini; do
  [ -e "$build/$item" ] && cp -r "$build/$item" "$app/"
done
printf '[QZ Tarot]\r\nUser Name=Ann Example\r\nQuestion=Will the move go well?\r\nOutput=0\r\nSeed=9\r\n' >"$app/job.ini"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM TAROT_APP_PATH="$app" TMPDIR="$app/tmp" HOME="$app" \
  "$program" /cmd job.ini 2>"$work/errors" || status=$?
[ "$status" -eq 0 ] || { echo "the batch run ended with $status:"; cat "$work/errors"; exit 1; }

pdf=""
for _ in $(seq 150); do
  pdf=$(ls "$work"/out/*.pdf 2>/dev/null | head -n 1) || true
  [ -n "$pdf" ] && ! lpstat -o "$queue" 2>/dev/null | grep -q . && break
  sleep 0.2
done
[ -n "$pdf" ] || { echo "cups-pdf wrote no file"; cat "$work/log/error_log" 2>/dev/null; exit 1; }

pdftotext -layout -f 1 -l 1 "$pdf" "$work/first.txt"
mapfile -t lines < <(grep -v '^[[:space:]]*$' "$work/first.txt" | sed 's/^[[:space:]]*//; s/[[:space:]]*$//')
[ "${lines[0]:-}" = "Tarot Reading for Ann Example" ] || { echo "first line: '${lines[0]:-}'"; exit 1; }
case "${lines[1]:-}" in "Celtic Cross"*) ;; *) echo "second line: '${lines[1]:-}'"; exit 1 ;; esac
[ "${lines[2]:-}" = "Will the move go well?" ] || { echo "third line: '${lines[2]:-}'"; exit 1; }
for label in "1 Covers You" "2 Crosses You" "10 Outcome"; do
  grep -q "$label" "$work/first.txt" || { echo "the layout page lacks '$label'"; cat "$work/first.txt"; exit 1; }
done
pages=$(pdftotext -layout "$pdf" - | grep -c $'\f' || true)
[ "$pages" -ge 2 ] || { echo "only $pages page(s): the report pages are missing"; exit 1; }
echo "printed: the layout page with the batch header and $((pages - 1)) report page(s)"
