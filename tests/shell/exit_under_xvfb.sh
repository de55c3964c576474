#!/usr/bin/env bash
# Starts two copies of the program together as a user would, under a virtual display (one
# must hand over and end), starts another copy (which must hand over and end as well), ends
# the running one through the File button's "Exit" and checks the settings it wrote.
# Argument: the build folder.
set -euo pipefail
build=$1
app=$(mktemp -d)
trap 'rm -rf "$app"' EXIT
for item in Decks RIdara.db Tiles art sound CardKey.ini AstroKey.ini tarot_help.html; do
  [ -e "$build/$item" ] && cp -r "$build/$item" "$app/"
done
export TAROT_APP_PATH=$app
# The program draws on the virtual display whatever platform the caller's environment names,
# and its single-instance socket lives in the test's own folder, so that a copy the user
# happens to be running is never found.
export QT_QPA_PLATFORM=xcb
mkdir -p "$app/tmp"
export TMPDIR=$app/tmp

timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  # Two copies started together: exactly one keeps running, the other hands over and ends.
  "$1" & first=$!
  "$1" & second=$!
  pid=""
  for _ in $(seq 100); do
    if ! kill -0 "$first" 2>/dev/null; then loser=$first; pid=$second; break; fi
    if ! kill -0 "$second" 2>/dev/null; then loser=$second; pid=$first; break; fi
    sleep 0.1
  done
  [ -n "$pid" ] || { echo "both copies started together keep running"; kill "$first" "$second"; exit 1; }
  wait "$loser" || { echo "the copy that lost did not end cleanly"; kill "$pid"; exit 1; }
  kill -0 "$pid" 2>/dev/null || { echo "no copy kept running"; exit 1; }
  [ ! -e "$TAROT_APP_PATH/Tarot.ini" ] || { echo "the copy that lost wrote the settings"; kill "$pid"; exit 1; }
  for _ in $(seq 100); do
    xdotool search --name "^Keswin Tarot$" >/dev/null 2>&1 && break
    sleep 0.2
  done
  sleep 1
  # A second copy hands over to the running one and ends without writing the settings.
  timeout 10 "$1" || { echo "the second copy did not end"; kill "$pid"; exit 1; }
  [ ! -e "$TAROT_APP_PATH/Tarot.ini" ] || { echo "the second copy wrote the settings"; kill "$pid"; exit 1; }
  # The File button lies at (2, 269) on the background panel, which sits at (5, 14).
  xdotool mousemove 50 293 click 1
  sleep 0.7
  xdotool key Up Return
  wait "$pid"' _ "$build/keswin-tarot"

ini=$app/Tarot.ini
[ -f "$ini" ] || { echo "no Tarot.ini written"; exit 1; }
grep -q '^Large Deck=0' "$ini" || { echo "Large Deck missing"; cat "$ini"; exit 1; }
grep -q '^Last Spread=1' "$ini" || { echo "Last Spread missing"; cat "$ini"; exit 1; }
# No window manager runs here, so the window has no frame: its outer size is its inside,
# 800 x 600 pixels (frame_under_xvfb.sh checks a framed window).
grep -q '^Width=12000' "$ini" && grep -q '^Height=9000' "$ini" ||
  { echo "window placement missing"; cat "$ini"; exit 1; }
echo "1 passed, 0 failed"
