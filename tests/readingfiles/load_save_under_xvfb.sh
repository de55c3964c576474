#!/usr/bin/env bash
# Loads a reading through the File menu as a user would, under a virtual display, saves it
# under the name the program proposes, ends the program through "Exit" and compares the two
# files field by field. Argument: the build folder.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
app=$(mktemp -d)
trap 'rm -rf "$app"' EXIT
for item in Decks RIdara.db Tiles art sound CardKey.ini AstroKey.ini tarot_help.html; do
  [ -e "$build/$item" ] && cp -r "$build/$item" "$app/"
done
export TAROT_APP_PATH=$app
# The virtual display whatever platform the caller names; the single-instance socket in the
# test's own folder.
export QT_QPA_PLATFORM=xcb
mkdir -p "$app/tmp" "$app/Readings"
export TMPDIR=$app/tmp
python3 "$here/reading_file.py" sample "$app/Readings/Sample.bin"

timeout 100 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  fail() { echo "$1"; kill "$pid" 2>/dev/null; exit 1; }
  # The id of the window of that title, once it shows.
  window() {
    for _ in $(seq 75); do
      id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ] && { echo "$id"; return 0; }
      sleep 0.2
    done
    return 1
  }
  closed() {
    for _ in $(seq 75); do
      xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
      sleep 0.2
    done
    return 1
  }
  # The File button lies at (2, 269) on the background panel, which sits at (5, 14). Its
  # menu: Help, About, Input Question, Load Reading, Save Reading, ... Exit.
  file_menu() { xdotool mousemove 50 293 click 1; sleep 0.7; xdotool key "$@"; }
  answer_ok() {
    local id
    id=$(window "$1") || fail "no \"$1\" window"
    sleep 0.5
    xdotool windowfocus --sync "$id" key alt+o
    closed "$1" || fail "the \"$1\" window stayed open"
  }

  "$1" & pid=$!
  window "Keswin Tarot" >/dev/null || fail "the program did not show its window"
  sleep 1
  file_menu Down Down Down Down Return
  answer_ok "Load Reading"
  sleep 0.5
  file_menu Down Down Down Down Down Return
  answer_ok "Save Reading"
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
  wait "$pid"' _ "$build/keswin-tarot"

# Saved under the proposed name: the querent's name, the date and the spread.
saved=$(ls "$app"/Readings/*\ ????-??-??*.bin 2>/dev/null | head -n 1)
[ -n "$saved" ] && [ -f "$saved" ] || { echo "no reading saved under the proposed name"; ls -l "$app/Readings"; exit 1; }
python3 "$here/reading_file.py" compare "$app/Readings/Sample.bin" "$saved" || { echo "the saved reading differs"; exit 1; }
# The loaded reading's spread is the one the program remembers.
grep -q '^Last Spread=8' "$app/Tarot.ini" || { echo "the loaded spread is not the current one"; cat "$app/Tarot.ini"; exit 1; }
echo "1 passed, 0 failed"
