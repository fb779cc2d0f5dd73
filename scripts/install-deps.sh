#!/usr/bin/env bash
# Installs the Debian packages Corvane needs to build, test and run, when any is missing.
set -euo pipefail
packages=(cmake ninja-build g++ lld ccache pkg-config qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite
          libsodium-dev libsqlite3-dev sqlite3 fonts-dejavu-core xvfb xauth poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
