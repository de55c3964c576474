#!/usr/bin/env bash
# A reading kept in the journal comes back whole, as a user would find it: under a virtual
# display the program deals a three-card spread, a note is typed in the viewer of the middle
# card, Ctrl+K keeps the reading, Ctrl+N starts a new one, and Ctrl+J opens the journal, from
# which the first reading is laid on the table again. The table must show the same cards, the
# viewer the same note (a word added to it is kept with it), and Journal.db must hold that one
# reading with its cards and the note. Argument: the build folder.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/xvfb_app.sh"
xvfb_app_prepare "$build"
# Three Card: Past, Present and Future in one row; no question before the deal, no sounds.
printf '[Tarot Deck]\r\nAuto Question=0\r\nSounds=0\r\nLast Spread=2\r\n' >"$app/Tarot.ini"
xvfb_app_framebuffer

# The three card boxes on the screen. The table (571 x 549) lies at (184, 25); a 7 x 4 grid
# has cells of 80 x 135 at (5, 4), and the deck's small pictures measure 64 x 112.
boxes=$(python3 - "$app/RIdara.db" <<'EOF'
import sqlite3, sys
rows = sqlite3.connect(sys.argv[1]).execute(
    "SELECT Row, Col FROM Cards WHERE ID = 2 AND Card_Nmbr > 0 ORDER BY Card_Nmbr").fetchall()
assert len(rows) == 3, rows
print(" ".join(f"{184 + 5 + int(col * 80) + 1} {25 + 4 + int(row * 135) + 1} 64 112" for row, col in rows))
EOF
)
export BOXES=$boxes

xvfb_app_run 200 '
  digest() { screen digest $BOXES; }
  # Waits until the card boxes hold still (two equal looks in a row) and prints them.
  settled() {
    local before="" now _
    for _ in $(seq 40); do
      sleep 0.4
      now=$(digest)
      [ "$now" = "$before" ] && { echo "$now"; return 0; }
      before=$now
    done
    return 1
  }
  # The middle card, Present, opens the viewer. The pointer then leaves the table: Xvfb draws
  # it into the screen the boxes are read from.
  read -r _ _ _ _ mx my _ <<<"$BOXES"
  middle() { xdotool mousemove $(( mx + 32 )) $(( my + 56 )) click 1 mousemove 1000 700; }

  "$1" & pid=$!
  main=$(window "Keswin Tarot") || fail "the program did not show its window"
  sleep 1
  empty=$(settled) || fail "the table did not settle"
  xdotool windowfocus --sync "$main" key ctrl+d
  for _ in $(seq 30); do
    sleep 0.5
    dealt=$(settled) || fail "the deal did not settle"
    read -r a b c <<<"$dealt"
    read -r ea eb ec <<<"$empty"
    [ "$a" != "$ea" ] && [ "$b" != "$eb" ] && [ "$c" != "$ec" ] && break
  done
  [ "$a" != "$ea" ] && [ "$b" != "$eb" ] && [ "$c" != "$ec" ] || fail "the three cards were not dealt"

  middle
  viewer=$(window "Show Cards") || fail "the viewer did not open"
  sleep 0.7
  xdotool windowfocus --sync "$viewer" key alt+y
  xdotool type --delay 20 "the present looks bright"
  # Leaving the viewer asks to keep the reading with the note; No, Ctrl+K keeps it.
  xdotool key Escape
  answer "Journal" n
  closed "Show Cards" || fail "the viewer stayed open"
  sleep 0.5
  xdotool windowfocus --sync "$main" key ctrl+k
  sleep 1

  # A new reading: the kept one goes without a question and the table is cleared.
  xdotool windowfocus --sync "$main" key ctrl+n
  cleared=$(settled) || fail "the table did not settle after New Reading"
  [ "$cleared" != "$dealt" ] || fail "New Reading left the cards on the table"

  # The journal lists the kept reading first and selected; "Open on Table" lays it out.
  xdotool windowfocus --sync "$main" key ctrl+j
  journal=$(window "Journal") || fail "the journal did not open"
  sleep 1
  xdotool windowfocus --sync "$journal" key alt+b
  closed "Journal" || fail "the journal stayed open"
  again=$(settled) || fail "the table did not settle after the reading was opened"
  [ "$again" = "$dealt" ] || fail "the table does not show the kept cards: $again, not $dealt"

  # The viewer shows the note again: a word added at its end is kept with it.
  middle
  viewer=$(window "Show Cards") || fail "the viewer did not open again"
  sleep 0.7
  xdotool windowfocus --sync "$viewer" key alt+y ctrl+End
  xdotool type --delay 20 " again"
  xdotool key Escape
  answer "Journal" y
  closed "Show Cards" || fail "the viewer stayed open"
  sleep 0.5

  # File > Exit: the reading is kept as it stands, so nothing is asked.
  file_menu Up Return
  wait "$pid"' "$build/keswin-tarot"

python3 - "$app/Journal.db" <<'EOF'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
entries = db.execute("SELECT id, spread_name, cards FROM entries").fetchall()
assert len(entries) == 1, f"the journal should hold the one reading: {entries}"
entry_id, spread, cards = entries[0]
assert spread == "Three Card", spread
held = db.execute("SELECT pos, slot, card, note FROM cards WHERE entry_id = ? ORDER BY pos, slot",
                  (entry_id,)).fetchall()
main = [row for row in held if row[1] == 0]
assert [row[0] for row in main] == [1, 2, 3], held
faces = [abs(row[2]) for row in main]
assert all(1 <= face <= 78 for face in faces) and len(set(faces)) == 3, held
assert bytes(c & 0xFF for c in (row[2] for row in main)) == cards, (held, cards)
notes = {row[0]: row[3] for row in held if row[3]}
assert notes == {2: "the present looks bright again"}, notes
found = db.execute("SELECT rowid FROM entries_fts WHERE entries_fts MATCH 'bright'").fetchall()
assert found == [(entry_id,)], found
print("1 passed, 0 failed")
EOF
