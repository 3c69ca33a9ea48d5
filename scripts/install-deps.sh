#!/usr/bin/env bash
# Installs what building, playing and testing TIKO need on Debian 12 (run as root).
# usage: install-deps.sh [--runtime]   (--runtime: only what building, packaging and playing need)
set -euo pipefail

runtime=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libasound2-dev libxcb1-dev fonts-liberation2 fonts-liberation
  # Qt's own words in French in the file dialog and the print preview
  qt6-translations-l10n
  # Qt's print support: the print preview and dialog of the game's print box
  libqt6printsupport6
  # CPack's Debian generator sorts the binaries from the other files with it
  file
)
development=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  xvfb xauth xdotool imagemagick x11-utils openbox
  # benchmarks/xclick, and solo of sgt-puzzles: the peer it times beside the game
  libx11-dev libxtst-dev libxdamage-dev libxext-dev
  sgt-puzzles
  desktop-file-utils appstream man-db lintian
  # the tests read tikogrid's and the game's PDF pages back with poppler's tools
  poppler-utils
)

case "${1:-}" in
  --runtime) packages=("${runtime[@]}") ;;
  "") packages=("${runtime[@]}" "${development[@]}") ;;
  *) echo "usage: install-deps.sh [--runtime]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
