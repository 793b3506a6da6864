#!/usr/bin/env bash
# Sets up, builds and runs every test through ctest.
# --sanitize builds with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build/test" sanitize=OFF
if [ "${1:-}" = "--sanitize" ]; then dir="$root/build/asan" sanitize=ON; fi
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$dir" -DZUV_SANITIZE=$sanitize
cd "$dir"
ctest --output-on-failure --parallel "$(nproc)"
