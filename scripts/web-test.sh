#!/usr/bin/env bash
# The web build's test: builds the page if needed (scripts/web.sh), serves it on 127.0.0.1 and
# plays it in Debian's headless Chromium through Playwright (tests/web/), with a phone's screen
# and touch. Prints the page's download size, its start-up and frame times.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! command -v chromium >/dev/null; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq chromium
fi
scripts/web.sh build
# Playwright's driver only: the browser is Debian's, found on PATH.
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

gz() { gzip -9 -c "$1" | wc -c; }
echo "web-test: download size, gzip -9: wasm $(gz build/web/zuv-game.wasm) + data $(gz build/web/zuv-game.data) + js $(gz build/web/zuv-game.js) bytes"

log="$(mktemp)"
ZUV_SERVE_QUIET=1 python3 scripts/web-serve.py build/web --port 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 50); do
  grep -q "Serving" "$log" && break
  sleep 0.1
done
url="$(grep -Eo 'http://[^ ]+' "$log" | head -1)"
[ -n "$url" ] || { cat "$log"; echo "web-test: the server did not start" >&2; exit 1; }
ZUV_WEB_URL="$url" node --test "$root/tests/web/"
