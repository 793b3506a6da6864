#!/usr/bin/env bash
# The game for a phone's web browser: WebAssembly, WebGL 2, touch.
#   scripts/web.sh                              set up, build the libraries once, build the page
#   scripts/web.sh serve [--host A] [--port N]  build if needed, then serve build/web/
# The libraries come from Debian's source packages, built with Emscripten under build/web-deps/
# and reused; the page (index.html, zuv-game.js, zuv-game.wasm, zuv-game.data) goes to build/web/.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
deps="$root/build/web-deps"
prefix="$deps/prefix"
jobs="${ZUV_JOBS:-$(nproc)}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# Emscripten's JavaScript tools load Debian's acorn, which another Node.js may not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

setup() {
  local packages=(emscripten node-acorn dpkg-dev tcl nlohmann-json3-dev libglm-dev libcli11-dev libstb-dev libtinygltf-dev
    fonts-dejavu-core cmake ninja-build python3)
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # apt-get source reads the source lists: add Debian's own beside the binary ones.
  local list=/etc/apt/sources.list.d/zuv-web-src.sources
  if [ ! -f "$list" ]; then
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
      $sudo tee "$list" >/dev/null
    $sudo apt-get update -qq
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

# Unpacks Debian's source of package $1 under build/web-deps/src and prints its folder.
source_of() {
  mkdir -p "$deps/src"
  local dir
  dir="$(find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -1)"
  if [ -z "$dir" ]; then
    (cd "$deps/src" && apt-get source -qq "$1" >/dev/null 2>&1) || { echo "web.sh: apt-get source $1 failed" >&2; exit 1; }
    dir="$(find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -1)"
  fi
  echo "$dir"
}

# A CMake library of the source package $1 built and installed into the prefix, once.
cmake_dep() {
  local name="$1"; shift
  [ -f "$deps/$name.done" ] && return 0
  local src
  src="$(source_of "$name")"
  echo "web.sh: building $name"
  emcmake cmake -S "$src" -B "$deps/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$deps/$name.log" 2>&1
  cmake --build "$deps/build/$name" -j "$jobs" >>"$deps/$name.log" 2>&1
  cmake --install "$deps/build/$name" >>"$deps/$name.log" 2>&1
  touch "$deps/$name.done"
}

# SQLite: its amalgamation, made by the source tree's own configure, compiled alone.
sqlite_dep() {
  [ -f "$deps/sqlite3.done" ] && return 0
  local src
  src="$(source_of sqlite3)"
  echo "web.sh: building sqlite3"
  mkdir -p "$deps/build/sqlite3" "$prefix/lib" "$prefix/include"
  (cd "$deps/build/sqlite3" && [ -f sqlite3.c ] || { "$src/configure" >/dev/null && make sqlite3.c >/dev/null; }) \
    >"$deps/sqlite3.log" 2>&1
  emcc -Os -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -c "$deps/build/sqlite3/sqlite3.c" \
    -o "$deps/build/sqlite3/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$deps/build/sqlite3/sqlite3.o"
  cp "$deps/build/sqlite3/sqlite3.h" "$prefix/include/"
  touch "$deps/sqlite3.done"
}

# The header-only libraries, as Debian installs them, in a folder of their own so that the
# compiler sees no other host header.
headers_dep() {
  local inc="$prefix/include"
  mkdir -p "$inc"
  for h in nlohmann glm CLI stb tiny_gltf.h; do
    [ -e "$inc/$h" ] || cp -r "/usr/include/$h" "$inc/"
  done
}

deps_build() {
  mkdir -p "$deps"
  headers_dep
  sqlite_dep
  cmake_dep pugixml -DPUGIXML_BUILD_TESTS=OFF
  cmake_dep simdjson -DSIMDJSON_JUST_LIBRARY=ON -DSIMDJSON_DEVELOPER_MODE=OFF -DSIMDJSON_ENABLE_THREADS=OFF \
    -DSIMDJSON_BUILD_STATIC_LIB=ON
  cmake_dep freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON -DHAVE_UNISTD_H=1 -DHAVE_FCNTL_H=1
  cmake_dep bullet -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=ON \
    -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_BULLET3=OFF
}

# The game, a unity build optimised for size; the page's files are copied to build/web/.
game_build() {
  local dir="$root/build/web/cmake"
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  emcmake cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_UNITY_BUILD="${ZUV_UNITY:-ON}" \
    -DZUV_TESTS=OFF -DZUV_BENCH=OFF -DZUV_WEB_PREFIX="$prefix" >/dev/null
  echo "web.sh: building the game in $dir ..."
  if ! cmake --build "$dir" --parallel "$jobs" --target zuv-game >"$dir/build.log" 2>&1; then
    tail -60 "$dir/build.log"
    exit 1
  fi
  cp "$dir/zuv-game.js" "$dir/zuv-game.wasm" "$dir/zuv-game.data" "$root/build/web/"
  cp "$root/app/web/index.html" "$root/build/web/index.html"
  echo "web.sh: the page is in build/web/ (scripts/web.sh serve)"
}

case "${1:-build}" in
  setup) setup ;;
  build) setup; deps_build; game_build ;;
  serve)
    shift
    [ -f build/web/zuv-game.wasm ] || { setup; deps_build; game_build; }
    exec python3 "$root/scripts/web-serve.py" "$root/build/web" "$@"
    ;;
  *) echo "usage: scripts/web.sh [build|serve [--host ADDR] [--port N]]" >&2; exit 2 ;;
esac
