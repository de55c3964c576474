#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test Keswin Tarot.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libqt6sql6-sqlite libsqlite3-dev qt6-multimedia-dev libgl-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation xvfb xauth xdotool openbox x11-utils
  python3 python3-aiosmtpd sharutils
  openssl
  unrtf python3-html5lib poppler-utils libreoffice-writer-nogui chromium
  cups printer-driver-cups-pdf
  desktop-file-utils appstream qt6-svg-dev dpkg-dev
  ccache libtomlplusplus-dev libarchive-dev libfontconfig-dev imagemagick
  clang libclang-rt-14-dev
  locales
  hunspell hunspell-en-gb
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The mail tests also run under a German locale, whose dates no mail reader understands.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  $sudo sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen
fi
