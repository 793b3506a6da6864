#!/usr/bin/env bash
# Configures and builds one build folder: build.sh DIR [cmake options...]
# ZUV_JOBS caps the parallel jobs (default: one per processor). ZUV_UNITY=OFF compiles each
# source on its own, quicker for a change to one file; by default a target's sources are
# compiled a batch at a time (a unity build), which parses the shared headers far fewer times.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
# ccache may serve builds of other clones of the project (CI builds a fresh clone).
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD="${ZUV_UNITY:-ON}" "$@" >/dev/null
echo "Building in $dir ..."
if ! cmake --build "$dir" --parallel "${ZUV_JOBS:-$(nproc)}" > "$dir/build.log" 2>&1; then
  cat "$dir/build.log"
  exit 1
fi
