#!/usr/bin/env bash
# A user imports a deck of their own and reads with it: under a virtual display, a folder of 78
# flat-coloured pictures named in the short forms (ar00, wa01, ...) and a back is imported
# through Decks > "Import Deck...", the new deck is chosen in the Decks menu, a reading is dealt
# and the program ends through File > Exit. The deck's folder, the user deck list, the
# settings and the screen (read from the display's frame buffer) are then checked.
# Argument: the build folder.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/xvfb_app.sh"
# A second argument keeps the program's folder there, to look at after a failure.
xvfb_app_prepare "$build" "${2:-}"
printf '[Tarot Deck]\r\nAuto Question=0\r\nSounds=0\r\n' >"$app/Tarot.ini"
cp "$app/Decks/Decks.txt" "$app/shipped-decks.txt"
xvfb_app_framebuffer
export DECK_SOURCE="$app/source/Flat Colours"
# The faces are one colour and the back another, neither of them found in the program's own
# windows or decks, so the screen shows whose pictures lie on the table.
export FACE_COLOUR="200 30 170" BACK_COLOUR="30 170 200"

python3 - "$DECK_SOURCE" $FACE_COLOUR $BACK_COLOUR <<'EOF'
import os, struct, sys, zlib
folder = sys.argv[1]
face = bytes(int(v) for v in sys.argv[2:5])
back = bytes(int(v) for v in sys.argv[5:8])
os.makedirs(folder, exist_ok=True)

def png(path, colour, width=32, height=56):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + colour * width for _ in range(height))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))

names = [f"ar{n:02d}" for n in range(22)]
names += [f"{suit}{rank:02d}" for suit in ("wa", "cu", "pe", "sw") for rank in range(1, 15)]
for name in names:
    png(os.path.join(folder, name + ".png"), face)
png(os.path.join(folder, "back.png"), back)
EOF

xvfb_app_run 150 '
  # The Decks button lies at (2, 294) on the background panel, which sits at (5, 14).
  decks_menu() { xdotool mousemove 50 318 click 1; sleep 0.7; xdotool key "$@"; }
  # Presses Return in the window until it closes: the first may only take the proposal of
  # the file name completer.
  accept() {
    local id tries
    id=$(window "$1") || fail "no \"$1\" window"
    for tries in 1 2 3; do
      xdotool windowfocus --sync "$id" key Return 2>/dev/null || true
      sleep 1
      xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    done
    fail "the \"$1\" window stayed open"
  }

  "$1" & pid=$!
  window "Keswin Tarot" >/dev/null || fail "the program did not start"
  sleep 1

  # Decks > Import Deck...; the file dialog takes any picture of the folder of the deck.
  decks_menu i
  id=$(window "Import Deck: choose.*") || fail "the import did not ask for the deck"
  sleep 1
  xdotool windowfocus --sync "$id" type --delay 15 "$DECK_SOURCE/ar00.png"
  sleep 0.5
  accept "Import Deck: choose.*"
  # The name proposed is that of the folder: Return takes it.
  id=$(window "Import Deck") || fail "the import did not ask for a name"
  sleep 0.7
  xdotool windowfocus --sync "$id" key Return
  for _ in $(seq 100); do
    [ -f "$TAROT_APP_PATH/Decks/UserDecks.txt" ] && break
    sleep 0.2
  done
  sleep 1
  # "The deck ... was imported into ...": OK.
  answer "Import Deck" Return
  sleep 0.5

  # The new deck is the third of the Decks menu, after the two shipped ones: the first is
  # chosen, then the new one, both through the menu.
  decks_menu Down Return
  sleep 1
  decks_menu Down Down Down Return
  sleep 1.5
  screen save "$TAROT_APP_PATH/before.bin"

  # The Deal button lies at (90, 346) on the background panel.
  xdotool mousemove 138 370 click 1
  sleep 5
  screen save "$TAROT_APP_PATH/after.bin"

  # File > Exit asks whether to keep the dealt reading; No ends the program, which writes the
  # settings.
  xdotool mousemove 50 293 click 1
  sleep 0.7
  xdotool key Up Return
  sleep 1
  xdotool key n
  wait "$pid"' "$build/keswin-tarot"

python3 - "$app" $FACE_COLOUR $BACK_COLOUR <<'EOF'
import os, struct, sys
app = sys.argv[1]
face = [int(v) for v in sys.argv[2:5]]
deck = os.path.join(app, "Decks", "Flat Colours")

# The deck's folder with every card's pictures, its names and its description.
assert os.path.isdir(deck), f"no deck folder: {os.listdir(os.path.join(app, 'Decks'))}"
files = set(os.listdir(deck))
expected = {f"Major{n:02d}{s}.jpg" for n in range(22) for s in ("-b", "-T")}
expected |= {f"{p}{r:02d}{s}.jpg" for p in ("Wand", "Cups", "Pent", "Sword") for r in range(1, 15) for s in ("-b", "-T")}
expected |= {"Back-b.jpg", "Back-T.jpg", "CardNms.Txt", "deck.toml"}
missing = expected - files
assert not missing, f"the deck folder lacks {sorted(missing)[:8]}"

# The user deck list names it; the shipped list is unchanged.
user = open(os.path.join(app, "Decks", "UserDecks.txt"), encoding="cp1252").read()
assert '"Flat Colours"' in user, f"the user deck list does not name the deck: {user!r}"
assert open(os.path.join(app, "Decks", "Decks.txt"), "rb").read() == open(os.path.join(app, "shipped-decks.txt"), "rb").read(), \
    "the shipped deck list changed"

# The settings name the new deck.
ini = open(os.path.join(app, "Tarot.ini"), encoding="cp1252").read().splitlines()
assert "Deck Name=Flat Colours" in ini, f"Deck Name is not the new deck: {[l for l in ini if l.startswith('Deck')]}"

# The dealt cards show the imported faces: the table (571 x 549 at (184, 25)) holds none of
# their colour before the deal and several cards' worth after it.
def load(name):
    with open(os.path.join(app, name), "rb") as f:
        width, height = struct.unpack("<II", f.read(8))
        return width, f.read()

def face_pixels(name):
    width, rgb = load(name)
    count = 0
    for y in range(25, 25 + 549):
        row = y * width
        for x in range(184, 184 + 571):
            i = (row + x) * 3
            if all(abs(rgb[i + k] - face[k]) <= 12 for k in range(3)):
                count += 1
    return count

before = face_pixels("before.bin")
after = face_pixels("after.bin")
card = 64 * 112
assert before < card // 10, f"the imported faces show before the deal: {before} pixels"
assert after >= 3 * card * 8 // 10, f"the dealt cards do not show the imported faces: {after} pixels"
print("1 passed, 0 failed")
EOF
