#!/usr/bin/env bash
# Sets up, builds and runs zuv-game on the shipped content in a window (headless, saying so,
# where there is no display); arguments go to zuv-game, --headless runs it without a window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build/release" -DZUV_TESTS=OFF -DZUV_BENCH=OFF
window=(--window)
for arg in "$@"; do [ "$arg" = "--headless" ] && window=(); done
exec "$root/build/release/zuv-game" "${window[@]}" "$@"
