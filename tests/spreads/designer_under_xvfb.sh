#!/usr/bin/env bash
# A user designs a spread and deals it: under a virtual display, the Spreads button opens the
# designer, a new spread gets two positions dragged out of the deck and labelled, is saved as
# a new spread, the designer closes, the new spread is chosen and dealt, and the program ends.
# The database, the settings and the screen (read from the display's frame buffer) are then
# checked. Argument: the build folder.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/xvfb_app.sh"
xvfb_app_prepare "$build"
printf '[Tarot Deck]\r\nAuto Question=0\r\nSounds=0\r\n' >"$app/Tarot.ini"
xvfb_app_framebuffer

xvfb_app_run 120 '

  "$1" & pid=$!
  window "Keswin Tarot" >/dev/null || fail "the program did not start"
  sleep 1

  # The Spreads button lies at (2, 346) on the background panel, which sits at (5, 14);
  # "Edit Spreads..." is the second entry of its menu.
  xdotool mousemove 50 370 click 1
  sleep 0.7
  xdotool key Down Down Return
  window "Spread Designer" >/dev/null || fail "the designer did not open"
  sleep 1
  eval "$(xdotool search --name "^Spread Designer$" getwindowgeometry --shell)"

  # A new spread with its name; the name field has the focus when the designer opens.
  xdotool key ctrl+n
  sleep 0.3
  xdotool key ctrl+a
  xdotool type --delay 20 "Two Paths"

  # The grid is the dark green surface; the deck is the only box on it.
  read -r gx gy gw gh < <(screen bbox $X $Y $WIDTH $HEIGHT 0 128 0)
  read -r dx dy dw dh < <(screen bbox $gx $gy $gw $gh 0 128 128)
  deckx=$(( dx + dw / 2 )); decky=$(( dy + dh / 2 ))
  drag $deckx $decky $(( gx + gw * 15 / 100 )) $(( gy + gh * 15 / 100 ))
  xdotool key alt+b
  xdotool type --delay 20 "Left Path"
  drag $deckx $decky $(( gx + gw * 45 / 100 )) $(( gy + gh * 35 / 100 ))
  xdotool type --delay 20 "Right Path"

  # Save As New asks "Save changes to the spread Two Paths?"; Yes is the default button.
  xdotool key ctrl+r
  sleep 1
  xdotool key Return
  sleep 0.7
  # File > Exit closes the designer: nothing is left unsaved.
  xdotool key alt+f
  sleep 0.4
  xdotool key x
  sleep 1
  xdotool search --name "^Spread Designer$" >/dev/null 2>&1 && fail "the designer did not close"

  # Spreads > "Select Spread...", the last spread of the list.
  xdotool mousemove 50 370 click 1
  sleep 0.7
  xdotool key Down Return
  window "Select Spread" >/dev/null || fail "the spread list did not open"
  sleep 0.5
  xdotool key End Return
  sleep 1.5
  screen save "$TAROT_APP_PATH/before.bin"

  # The Deal button lies at (90, 346) on the background panel.
  xdotool mousemove 138 370 click 1
  sleep 4
  screen save "$TAROT_APP_PATH/after.bin"

  # File > Exit asks "Save this reading?" of the dealt reading; No ends the program, which
  # writes the settings.
  xdotool mousemove 50 293 click 1
  sleep 0.7
  xdotool key Up Return
  sleep 1
  xdotool key n
  wait "$pid"' "$build/keswin-tarot"

python3 - "$app" <<'EOF'
import sqlite3, struct, sys
app = sys.argv[1]
db = sqlite3.connect(app + "/RIdara.db")
rows = db.execute("SELECT ID, Card_Count FROM Layouts WHERE Name = 'Two Paths'").fetchall()
assert len(rows) == 1, f"the new spread is not stored once: {rows}"
spread_id, count = rows[0]
assert count == 2, f"the new spread has {count} positions"
cards = db.execute("SELECT Card_Nmbr, Row, Col, posName FROM Cards WHERE ID = ? ORDER BY Card_Nmbr",
                   (spread_id,)).fetchall()
assert [c[3] for c in cards] == ["Deck", "Left Path", "Right Path"], cards
for _, row, col, _ in cards[1:]:
    assert 0 <= row <= 3 and 0 <= col <= 6 and row * 2 == int(row * 2) and col * 2 == int(col * 2), cards
assert cards[1][1:3] != cards[2][1:3], cards

ini = open(app + "/Tarot.ini", encoding="cp1252").read().splitlines()
assert f"Last Spread={spread_id}" in ini, f"Last Spread is not {spread_id}: {ini}"

# Both positions hold a dealt card: their boxes on the table changed when Deal was pressed.
# The table (571 x 549) lies at (184, 25) on the screen; a 7 x 4 grid has cells of 80 x 135
# at (5, 4), and the deck's small pictures measure 64 x 112.
def load(name):
    with open(app + "/" + name, "rb") as f:
        width, height = struct.unpack("<II", f.read(8))
        return width, f.read()
width, before = load("before.bin")
_, after = load("after.bin")
for _, row, col, label in cards[1:]:
    left = 184 + 5 + int(col * 80) + 1
    top = 25 + 4 + int(row * 135) + 1
    changed = total = 0
    for y in range(top + 4, top + 108, 4):
        for x in range(left + 4, left + 60, 4):
            i = (y * width + x) * 3
            total += 1
            changed += before[i:i + 3] != after[i:i + 3]
    assert changed > total * 0.6, f"no card dealt on {label}: {changed} of {total} pixels changed"
print("1 passed, 0 failed")
EOF
