#!/usr/bin/env bash
# The sound system, printing, SVG, the network and TLS libraries and libarchive are mapped only
# when first used: the program does not need them itself, a batch RTF run and an interactive start
# map none of them, and the first shuffle of the interactive copy loads the sound part.
# Argument: the build folder.
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/xvfb_app.sh"
xvfb_app_prepare "$build"
heavy='libQt6Multimedia|libQt6PrintSupport|libQt6Concurrent|libQt6Network|libarchive|libpulse|libssl|libkeswin_'
# Qt SVG too, in a batch run; a window's menu bar has Qt load every picture reader, SVG's among them.
batch_heavy="$heavy|libQt6Svg"

needed=$(readelf -d "$build/keswin-tarot" | grep NEEDED || true)
if grep -Eq "$batch_heavy" <<<"$needed"; then
  echo "the program itself needs: $(grep -Eo "$batch_heavy[^]]*" <<<"$needed" | tr '\n' ' ')"
  exit 1
fi

# Lists what a run loaded, from the dynamic loader's own log of one process.
loaded() { grep -ho 'file=[^ ]*' "$@" | sed 's/^file=//' | sort -u; }

printf '[QZ Tarot]\r\nUser Name=Ann\r\nQuestion=Will it rain?\r\nCategory=4,9\r\nOutput=1\r\n' >"$app/job.ini"
(cd "$app" && QT_QPA_PLATFORM=offscreen LD_DEBUG=files LD_DEBUG_OUTPUT="$app/batch" \
  "$build/keswin-tarot" /cmd job.ini)
[ -s "$app/temp/Tarot.rtf" ] || { echo "the batch run wrote no report"; exit 1; }
if loaded "$app"/batch.* | grep -E "$batch_heavy"; then echo "the batch run loaded the above"; exit 1; fi

xvfb_app_run 60 '
  LD_DEBUG=files LD_DEBUG_OUTPUT="$TAROT_APP_PATH/shown" "$1" & pid=$!
  id=$(window "Keswin Tarot") || fail "the program did not show its window"
  sleep 1
  cp "$TAROT_APP_PATH"/shown.* "$TAROT_APP_PATH/started.log"
  xdotool windowfocus --sync "$id" key ctrl+h
  sleep 2
  file_menu Up Return
  wait "$pid"' "$build/keswin-tarot"

if loaded "$app/started.log" | grep -E "$heavy"; then echo "the interactive start loaded the above"; exit 1; fi
loaded "$app"/shown.* | grep -q 'parts/libkeswin_sound.so$' ||
  { echo "the first shuffle did not load the sound part"; exit 1; }
echo "1 passed, 0 failed"
