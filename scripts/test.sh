#!/usr/bin/env bash
# Sets up, builds and runs every test through ctest, then each test binary whole in one process.
# --sanitize builds with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors (CI).
# ZUV_JOBS caps the build's jobs, ctest's parallel tests and the binaries run whole at once.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build/test" sanitize=OFF
if [ "${1:-}" = "--sanitize" ]; then dir="$root/build/asan" sanitize=ON; fi
jobs="${ZUV_JOBS:-$(nproc)}"
started=$SECONDS
"$root/scripts/setup.sh"
# Tests build unoptimised with light debug info: several times faster to compile.
"$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DZUV_SANITIZE=$sanitize -DZUV_WERROR=$sanitize
cd "$dir"

# One line closes every run, passed or not: ctest's counts, the binaries run whole, the time.
ctest_failed=0 whole_run=0 whole_failed=0 ran_whole_count=0
summary() {
  local counts total failed
  counts="$(grep -Eo '[0-9]+ tests failed out of [0-9]+' ctest.log | tail -1)"
  failed="${counts%% *}" total="${counts##* }"
  echo "test.sh: $((${total:-0} - ${failed:-0})) tests passed, ${failed:-0} failed (ctest, ${jobs} at a time);" \
    "${whole_run} binaries run whole (${ran_whole_count} by ctest), ${whole_failed} failed; $(((SECONDS - started) / 60))m$(((SECONDS - started) % 60))s"
}
ctest --output-on-failure --parallel "$jobs" | tee ctest.log || ctest_failed=1
if [ "$ctest_failed" -ne 0 ]; then summary; exit 1; fi

# Whole, as an IDE runs a binary: class-level state must not leak from one test into the next.
# A binary that ctest ran whole (a test named after it: the window's tests) is not run again.
ran_whole="$(ctest -N | grep -Eo 'Test +#[0-9]+: [a-z_]+_tests$' | awk '{print "tests/" $3}' || true)"
ran_whole_count="$(grep -c . <<< "$ran_whole" || true)"
whole=()
for binary in tests/*_tests; do grep -qx "$binary" <<< "$ran_whole" || whole+=("$binary"); done
: > whole-failed.txt
# shellcheck disable=SC2016
printf '%s\n' "${whole[@]}" | xargs -r -P "$jobs" -I{} sh -c '"$1" --gtest_brief=1 > "$1.log" 2>&1 || echo "$1" >> whole-failed.txt' _ {}
whole_run=$((${#whole[@]} + ran_whole_count)) whole_failed="$(grep -c . whole-failed.txt || true)"
while read -r binary; do
  echo "$binary failed when run whole:"
  cat "$binary.log"
done < whole-failed.txt
summary
[ "$whole_failed" -eq 0 ]
