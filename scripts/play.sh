#!/usr/bin/env bash
# Sets up, builds and runs zuv-game on the shipped content; arguments go to zuv-game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build/release" -DZUV_TESTS=OFF -DZUV_BENCH=OFF
exec "$root/build/release/zuv-game" "$@"
