#!/usr/bin/env bash
# Runs a program that opens windows on a virtual display of its own (Xvfb, Mesa's software
# OpenGL), so that what it draws does not depend on the desktop; on the desktop's display
# when Xvfb is missing. Mesa's driver and D-Bus keep allocations past exit that
# LeakSanitizer cannot attribute, so leak checks are off for such a program.
set -euo pipefail
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
if command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
fi
exec "$@"
