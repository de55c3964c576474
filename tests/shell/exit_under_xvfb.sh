#!/usr/bin/env bash
# Starts two copies of the program together as a user would, under a virtual display (one
# must hand over and end), starts another copy (which must hand over and end as well), ends
# the running one through the File button's "Exit" and checks the settings it wrote.
# Argument: the build folder.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/xvfb_app.sh"
xvfb_app_prepare "$build"

xvfb_app_run 60 '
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
  window "Keswin Tarot" >/dev/null || fail "the program did not show its window"
  sleep 1
  # A second copy hands over to the running one and ends without writing the settings.
  timeout 10 "$1" || { echo "the second copy did not end"; kill "$pid"; exit 1; }
  [ ! -e "$TAROT_APP_PATH/Tarot.ini" ] || { echo "the second copy wrote the settings"; kill "$pid"; exit 1; }
  file_menu Up Return
  wait "$pid"' "$build/keswin-tarot"

ini=$app/Tarot.ini
[ -f "$ini" ] || { echo "no Tarot.ini written"; exit 1; }
grep -q '^Large Deck=0' "$ini" || { echo "Large Deck missing"; cat "$ini"; exit 1; }
grep -q '^Last Spread=1' "$ini" || { echo "Last Spread missing"; cat "$ini"; exit 1; }
# No window manager runs here, so the window has no frame: its outer size is its inside,
# 800 x 600 pixels (frame_under_xvfb.sh checks a framed window).
grep -q '^Width=12000' "$ini" && grep -q '^Height=9000' "$ini" ||
  { echo "window placement missing"; cat "$ini"; exit 1; }
echo "1 passed, 0 failed"
