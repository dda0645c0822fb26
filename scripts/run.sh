#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.  On a machine with no
# display it runs under a virtual X server, so it still starts (and can be seen with a
# screenshot tool).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target termoquill
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/termoquill "$@"
else
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ./build/release/termoquill "$@"
fi
