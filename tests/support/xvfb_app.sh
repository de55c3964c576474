# Shared set-up of the tests that drive the program under a virtual display as a user would.
# Source it from a test script; xvfb_app_run sources it again in the session's own shell,
# since xvfb-run (a POSIX shell script) passes no shell functions on.
xvfb_app_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/xvfb_app.sh

# A copy of the program's folder (the build folder $1) in $app: the folder $2 when given (the
# caller removes it), else a new temporary folder removed when the test ends. The program is
# told to use it. The virtual display is used
# whatever platform the caller's environment names, and the single-instance socket lives in
# the test's own folder, so that a copy the user happens to be running is never found.
xvfb_app_prepare() {
  if [ -n "${2:-}" ]; then
    app=$2
    mkdir -p "$app"
  else
    app=$(mktemp -d)
    trap 'rm -rf "$app"' EXIT
  fi
  local item
  for item in Decks RIdara.db Tiles art sound CardKey.ini AstroKey.ini tarot_help.html; do
    if [ -e "$1/$item" ]; then cp -r "$1/$item" "$app/"; fi
  done
  mkdir -p "$app/tmp"
  export TAROT_APP_PATH=$app TMPDIR=$app/tmp QT_QPA_PLATFORM=xcb
}

# Keeps the virtual display's screen in a file under $app/fb, which `screen` reads in the session
# (tests/spreads/xvfb_screen.py: colour boxes, digests). Call after xvfb_app_prepare.
xvfb_app_framebuffer() {
  mkdir -p "$app/fb"
  export XVFB_APP_SERVER_ARGS="-fbdir $app/fb" SCREEN_FILE=$app/fb/Xvfb_screen0
  SCREEN_TOOL=$(dirname "$xvfb_app_lib")/../spreads/xvfb_screen.py
  export SCREEN_TOOL
}

# xvfb_app_run SECONDS SCRIPT [ARG...]: runs SCRIPT in a shell on a 1024 x 768 virtual display,
# ended after SECONDS. XVFB_APP_SERVER_ARGS adds arguments for the X server (-fbdir, say).
xvfb_app_run() {
  local seconds=$1 script=$2
  shift 2
  timeout "$seconds" xvfb-run -a -s "-screen 0 1024x768x24 ${XVFB_APP_SERVER_ARGS:-}" \
    bash -c "set -u; source \"$xvfb_app_lib\"; $script" _ "$@"
}

# Inside the session: the screen as xvfb_app_framebuffer keeps it.
screen() { python3 "$SCREEN_TOOL" "$SCREEN_FILE" "$@"; }
# Inside the session: $pid is the program's process.
fail() { echo "$*"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }
# The id of the visible window of that exact title, once it shows.
window() {
  local id _
  for _ in $(seq 75); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}
# Succeeds once no visible window has that title.
closed() {
  local _
  for _ in $(seq 75); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  return 1
}
# The File button lies at (2, 269) on the background panel, which sits at (5, 14). Its menu:
# Help, About, Input Question, Load Reading, Save Reading, ... Exit (the last).
file_menu() { xdotool mousemove 50 293 click 1; sleep 0.7; xdotool key "$@"; }
# answer TITLE KEY: presses KEY in the window of that title, which must then close.
answer() {
  local id
  id=$(window "$1") || fail "no \"$1\" window"
  sleep 0.7
  xdotool windowfocus --sync "$id" key "$2"
  closed "$1" || fail "the \"$1\" window stayed open"
}
# drag X1 Y1 X2 Y2: a drag with the left button held, in small steps as a hand would.
drag() {
  local step
  xdotool mousemove "$1" "$2" mousedown 1
  for step in 1 2 3 4 5 6; do
    xdotool mousemove $(( $1 + ($3 - $1) * step / 6 )) $(( $2 + ($4 - $2) * step / 6 ))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.4
}
