#!/usr/bin/env bash
# Runs the program under a virtual display with a window manager that frames its windows, as a
# user's desktop does. Checks that the built-in placement is 800 x 600 pixels with the frame,
# that a second copy started while the About window is open brings that window forward, and
# that the saved placement is the outer window, which comes back unchanged at the next start.
# Argument: the build folder.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/xvfb_app.sh"
xvfb_app_prepare "$build"
mkdir -p "$app/home"
# The window manager reads its settings from here: none, so it runs with its defaults.
export HOME=$app/home XDG_CONFIG_HOME=$app/home

xvfb_app_run 120 '
  program=$1 ini=$TAROT_APP_PATH/Tarot.ini

  openbox >/dev/null 2>&1 &
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done

  # Prints the outer rectangle of the window (frame included) as "x y width height", once the
  # window manager has framed it.
  outer() {
    local extents x y w h
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n "s/.*= //p" | tr -d ",")
    [ -n "$extents" ] || return 1
    read -r x y w h < <(xwininfo -id "$1" | awk "/Absolute upper-left X/{x=\$4} /Absolute upper-left Y/{y=\$4}
      /^ *Width:/{w=\$2} /^ *Height:/{h=\$2} END{print x, y, w, h}")
    set -- $extents  # left right top bottom
    echo "$((x - $1)) $((y - $3)) $((w + $1 + $2)) $((h + $3 + $4))"
  }
  # Waits for the outer rectangle of window $1 to become $2; prints the last one seen.
  expect_outer() {
    local seen=""
    for _ in $(seq 50); do
      seen=$(outer "$1" || true)
      [ "$seen" = "$2" ] && return 0
      sleep 0.1
    done
    echo "outer window \"$seen\", expected \"$2\""
    return 1
  }
  start() {
    "$program" & pid=$!
    win=""
    for _ in $(seq 100); do
      win=$(xdotool search --onlyvisible --name "^Keswin Tarot$" 2>/dev/null | head -1 || true)
      [ -n "$win" ] && break
      sleep 0.2
    done
    [ -n "$win" ] || fail "no main window"
  }
  close_main() {
    # The window manager closes the active window on Alt+F4, as the close box does.
    xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4
    wait "$pid" || fail "the program did not end cleanly"
    pid=""
  }

  # No settings yet: the built-in placement, 800 x 600 with the frame, at the top-left corner.
  start
  expect_outer "$win" "0 0 800 600" || fail "built-in placement"
  sleep 0.5

  # A second copy restores a maximised window and brings the open modal About window forward.
  maximized() { xprop -id "$win" _NET_WM_STATE | grep -q MAXIMIZED_VERT; }
  xdotool mousemove 400 8 click --repeat 2 --delay 80 1  # a double click on the title bar
  for _ in $(seq 50); do maximized && break; sleep 0.1; done
  maximized || fail "the window manager did not maximise the window"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$win")"
  # The File button lies at (2, 269) on the 790 x 571 background panel, centred in the window
  # (the table keeps its design size unless "Scale Table With Window" is on).
  xdotool mousemove --window "$win" $(( (WIDTH - 790) / 2 + 40 )) $(( (HEIGHT - 571) / 2 + 280 )) click 1
  sleep 0.7
  xdotool key Down Down Return
  about=""
  for _ in $(seq 50); do
    about=$(xdotool search --onlyvisible --name "^About Tarot$" 2>/dev/null | head -1 || true)
    [ -n "$about" ] && break
    sleep 0.1
  done
  [ -n "$about" ] || fail "no About window"
  timeout 10 "$program" || fail "the second copy did not end"
  for _ in $(seq 30); do maximized || break; sleep 0.1; done
  maximized && fail "the maximised window was not restored"
  expect_outer "$win" "0 0 800 600" || fail "restored placement"
  [ "$(xdotool getactivewindow)" = "$about" ] || fail "the About window is not in front"
  xdotool key Escape
  sleep 0.5
  close_main
  grep -q "^Left=0" "$ini" && grep -q "^Top=0" "$ini" && grep -q "^Width=12000" "$ini" &&
    grep -q "^Height=9000" "$ini" || { cat "$ini"; fail "saved placement is not the outer 800 x 600"; }

  # A stored placement is the outer window, and it is saved back unchanged.
  sed -i -e "s/^Left=.*/Left=1500/" -e "s/^Top=.*/Top=750/" -e "s/^Width=.*/Width=13500/" \
    -e "s/^Height=.*/Height=10500/" "$ini"
  for round in 1 2; do
    start
    expect_outer "$win" "100 50 900 700" || fail "stored placement, start $round"
    sleep 0.5
    close_main
    grep -q "^Left=1500" "$ini" && grep -q "^Top=750" "$ini" && grep -q "^Width=13500" "$ini" &&
      grep -q "^Height=10500" "$ini" || { cat "$ini"; fail "placement changed at start $round"; }
  done
' "$build/keswin-tarot"
echo "1 passed, 0 failed"
