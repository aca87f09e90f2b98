#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need; does nothing when all are there.
# Packages named as arguments are added to the list (a tool's own needs).
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libepoxy-dev libbox2d-dev nlohmann-json3-dev libstb-dev
  libsdl2-ttf-dev libsdl2-mixer-dev libfmt-dev libcli11-dev libimgui-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-bin sox desktop-file-utils python3
  "$@"
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
