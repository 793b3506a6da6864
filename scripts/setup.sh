#!/usr/bin/env bash
# Installs the Debian packages the project builds with (only those missing), and any
# further packages named as arguments.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config
  nlohmann-json3-dev libsqlite3-dev libssl-dev uuid-dev libglm-dev libcli11-dev libstb-dev libbullet-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libx11-dev libepoxy-dev libfreetype-dev fonts-dejavu-core libtinygltf-dev xvfb xauth libgl1-mesa-dri libglx-mesa0
  libcurl4-openssl-dev libsimdjson-dev libpugixml-dev libcpp-httplib-dev
  libopenal-dev libsndfile1-dev
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
