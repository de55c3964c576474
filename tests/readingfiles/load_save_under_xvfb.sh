#!/usr/bin/env bash
# Loads a reading through the File menu as a user would, under a virtual display, saves it
# under the name the program proposes, ends the program through "Exit" and compares the two
# files field by field. Argument: the build folder.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/xvfb_app.sh"
xvfb_app_prepare "$build"
mkdir -p "$app/Readings"
python3 "$here/reading_file.py" sample "$app/Readings/Sample.bin"

xvfb_app_run 100 '
  "$1" & pid=$!
  window "Keswin Tarot" >/dev/null || fail "the program did not show its window"
  sleep 1
  file_menu Down Down Down Down Return
  answer "Load Reading" alt+o
  sleep 0.5
  file_menu Down Down Down Down Down Return
  answer "Save Reading" alt+o
  # The short message naming the saved file; Return takes its OK.
  id=$(window "File Written") || fail "no message naming the saved file"
  sleep 0.3
  xdotool windowfocus --sync "$id" key Return
  closed "File Written" || fail "the \"File Written\" message stayed open"
  # The offer to keep the saved reading in the journal too: No.
  id=$(window "Journal") || fail "no offer to keep the saved reading in the journal"
  sleep 0.3
  xdotool windowfocus --sync "$id" key n
  closed "Journal" || fail "the journal offer stayed open"
  sleep 0.5
  file_menu Up Return
  wait "$pid"' "$build/keswin-tarot"

# Saved under the proposed name: the querent's name, the date and the spread.
saved=$(ls "$app"/Readings/*\ ????-??-??*.bin 2>/dev/null | head -n 1)
[ -n "$saved" ] && [ -f "$saved" ] || { echo "no reading saved under the proposed name"; ls -l "$app/Readings"; exit 1; }
python3 "$here/reading_file.py" compare "$app/Readings/Sample.bin" "$saved" || { echo "the saved reading differs"; exit 1; }
# The loaded reading's spread is the one the program remembers.
grep -q '^Last Spread=8' "$app/Tarot.ini" || { echo "the loaded spread is not the current one"; cat "$app/Tarot.ini"; exit 1; }
echo "1 passed, 0 failed"
