#!/usr/bin/env bash
# Sets up, builds and runs every test through ctest.
# --sanitize builds with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors (CI).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build/test" sanitize=OFF
if [ "${1:-}" = "--sanitize" ]; then dir="$root/build/asan" sanitize=ON; fi
"$root/scripts/setup.sh"
# Tests build unoptimised with light debug info: several times faster to compile.
"$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DZUV_SANITIZE=$sanitize -DZUV_WERROR=$sanitize
cd "$dir"
ctest --output-on-failure --parallel "$(nproc)"
