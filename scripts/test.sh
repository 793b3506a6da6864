#!/usr/bin/env bash
# Sets up, builds and runs every test through ctest, then each test binary whole in one process.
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

# Whole, as an IDE runs a binary: class-level state must not leak from one test into the next.
# The window's tests draw on a virtual display of their own.
binaries=(tests/*_tests) pids=()
for binary in "${binaries[@]}"; do
  runner=()
  [ "$binary" = tests/render_tests ] && runner=("$root/scripts/with-display.sh")
  "${runner[@]}" "$binary" --gtest_brief=1 > "$binary.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!binaries[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "${binaries[$i]} failed when run whole:"
    cat "${binaries[$i]}.log"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "Every test binary passed run whole (${#binaries[@]} binaries)."
exit "$failed"
