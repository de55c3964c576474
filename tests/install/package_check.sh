#!/usr/bin/env bash
# Makes the Debian package from the build's install rules in a scratch folder and checks what
# apt-get will need to pull in and what the package holds; runs lintian when it is there.
# Argument: the build folder.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
deb=$(ls "$work"/keswin-tarot_*_*.deb)
fail() { echo "$1"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
# Linked libraries (found by dpkg-shlibdeps) and what the program loads or uses unlinked.
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6printsupport6 libqt6multimedia6 \
               libqt6network6 libqt6sql6-sqlite libqt6svg6 fonts-liberation; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for item in ./usr/bin/keswin-tarot ./usr/share/keswin-tarot/RIdara.db ./usr/share/keswin-tarot/Decks/Decks.txt \
            ./usr/share/applications/example.keswintarot.KeswinTarot.desktop \
            ./usr/share/metainfo/example.keswintarot.KeswinTarot.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/keswin-tarot.svg ./usr/share/man/man1/keswin-tarot.1.gz \
            ./usr/share/doc/keswin-tarot/copyright \
            ./usr/lib/keswin-tarot/libkeswin_sound.so \
            ./usr/lib/keswin-tarot/libkeswin_smtp.so \
            ./usr/lib/keswin-tarot/libkeswin_archive.so \
            ./usr/lib/keswin-tarot/libkeswin_print.so; do
  grep -qxF "$item" <<<"$contents" || fail "the package lacks $item"
done
if command -v lintian >/dev/null; then
  report=$(lintian --allow-root "$deb" 2>&1 | grep -E '^[EW]: ' || true)
  [ -z "$report" ] || fail "lintian: $report"
fi
echo "1 passed, 0 failed"
