#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) as a package would, checks the tree,
# starts the installed program through its desktop entry's command under a virtual display
# with a fresh home, ends it through "Exit", and checks that the settings went to the user's
# folder and that nothing was written into the installed tree.
# Arguments: the build folder, the source folder.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null

share=$stage/usr/share
fail() { echo "$1"; exit 1; }
for item in usr/bin/keswin-tarot usr/share/keswin-tarot/RIdara.db usr/share/keswin-tarot/Decks/Decks.txt \
            usr/share/keswin-tarot/Decks/dovra/CardNms.Txt usr/share/keswin-tarot/Tiles/02.jpg \
            usr/share/keswin-tarot/art/Buttons.png usr/share/keswin-tarot/sound/cardDrop.WAV \
            usr/share/keswin-tarot/tarot_help.html usr/share/keswin-tarot/CardKey.ini \
            usr/share/applications/example.keswintarot.KeswinTarot.desktop \
            usr/share/metainfo/example.keswintarot.KeswinTarot.metainfo.xml \
            usr/share/icons/hicolor/48x48/apps/keswin-tarot.png \
            usr/share/icons/hicolor/scalable/apps/keswin-tarot.svg \
            usr/share/man/man1/keswin-tarot.1.gz usr/lib/keswin-tarot/libkeswin_sound.so \
            usr/lib/keswin-tarot/libkeswin_smtp.so usr/lib/keswin-tarot/libkeswin_archive.so; do
  [ -e "$stage/$item" ] || fail "not installed: $item"
done
# Nothing of the build beside the executable (tests, tools) is installed.
[ "$(ls "$stage/usr/bin")" = keswin-tarot ] || fail "more than the program in bin: $(ls "$stage/usr/bin")"
desktop=$share/applications/example.keswintarot.KeswinTarot.desktop
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -e "$share/icons/hicolor/256x256/apps/$icon.png" ] || fail "the desktop entry's icon $icon is not installed"
command=$(sed -n 's/^Exec=//p' "$desktop")
find "$stage" -printf '%p %s %T@\n' | sort >"$work/before"

home=$work/home
mkdir -p "$home" "$work/run" "$work/tmp"
chmod 700 "$work/run"
export HOME=$home TMPDIR=$work/tmp XDG_RUNTIME_DIR=$work/run PATH=$stage/usr/bin:$PATH QT_QPA_PLATFORM=xcb
unset TAROT_APP_PATH XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_CACHE_HOME

# The dynamic loader's log tells whether the first shuffle found the installed sound part.
timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  LD_DEBUG=files LD_DEBUG_OUTPUT=$2/loaded $1 & pid=$!
  shown=""
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^Keswin Tarot\$" >/dev/null 2>&1 && { shown=1; break; }
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  # A message about missing data would stop the start before the main window shows.
  [ -n "$shown" ] || { echo "the installed program did not show its window"; kill "$pid" 2>/dev/null; exit 1; }
  sleep 1
  id=$(xdotool search --onlyvisible --name "^Keswin Tarot\$" | head -n 1)
  xdotool windowfocus --sync "$id" key ctrl+h
  sleep 1
  # The File button lies at (2, 269) on the background panel, which sits at (5, 14).
  xdotool mousemove 50 293 click 1
  sleep 0.7
  xdotool key Up Return
  wait "$pid"' _ "$command" "$work"

grep -hq "file=$stage/usr/bin/../lib/keswin-tarot/libkeswin_sound.so" "$work"/loaded.* ||
  grep -hq "file=$stage/usr/lib/keswin-tarot/libkeswin_sound.so" "$work"/loaded.* ||
  { grep -h "file=.*keswin" "$work"/loaded.* | head; fail "the first shuffle did not load the installed sound part"; }

ini=$home/.config/keswin-tarot/Tarot.ini
[ -f "$ini" ] || fail "no Tarot.ini in the user's config folder"
grep -q '^Last Spread=1' "$ini" || { cat "$ini"; fail "the settings lack the last spread"; }
find "$stage" -printf '%p %s %T@\n' | sort >"$work/after"
diff "$work/before" "$work/after" || fail "the program changed the installed tree"
echo "1 passed, 0 failed"
