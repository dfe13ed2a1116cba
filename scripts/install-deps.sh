#!/usr/bin/env bash
# Installs every Debian 12 package the project builds, tests or runs with,
# skipping the install when all are already present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config mold
  clang libclang-rt-14-dev python3
  libgtest-dev libgmock-dev libbenchmark-dev
  firebird3.0-server-core firebird3.0-utils libfbclient2 firebird-dev firebird3.0-server
  zlib1g-dev libssl-dev libjpeg-dev
  qt6-base-dev qt6-charts-dev qt6-pdf-dev qt6-svg-dev
  # Qt Charts' CMake package asks for Qt's OpenGL modules, and Qt Gui's for
  # the OpenGL headers; the program itself draws with QPainter only.
  libqt6opengl6-dev libgl-dev dbus-daemon
  fonts-dejavu-core fonts-liberation fonts-open-sans fonts-crosextra-carlito
  libcurl4-openssl-dev libzip-dev libpugixml-dev libxlsxwriter-dev libfreexl-dev
  libdw-dev
  liblua5.4-dev
  poppler-utils unzip zip 7zip
  # Tests check written XML documents with xmllint.
  libxml2-utils
  locales
  adwaita-icon-theme python3-pil python3-xlwt python3-pyftpdlib python3-openssl openssl
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests of texts that must not follow the regional number format run
# under a decimal-comma locale; Debian generates none by itself.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf8'; then
  $SUDO localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi
# ... and switch between it and en_US.
if ! locale -a 2>/dev/null | grep -qix 'en_US\.utf8'; then
  $SUDO localedef -i en_US -c -f UTF-8 en_US.UTF-8
fi
