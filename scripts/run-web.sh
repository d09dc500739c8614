#!/usr/bin/env bash
# Builds the web program and the form designer and serves both on 127.0.0.1, printing their
# addresses; with a display it serves until Ctrl+C. Without a display it shows each page in headless
# Chromium, saves a screenshot of each, says where, and stops.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh web
# The form description is compiled by the host's formc.
cmake --preset default >/dev/null
cmake --build --preset default --target formc -j "$(nproc)"
cmake --preset web >/dev/null
cmake --build --preset web --target anchordemo anchordemo_page anchordemo_form_facts formdesigner -j "$(nproc)"

if [ -n "${DISPLAY:-}" ]; then
  exec /usr/bin/python3 scripts/serve-web.py build/web
fi
exec /usr/bin/python3 scripts/serve-web.py build/web --screenshot "${SCREENSHOT:-$PWD/build/web/screenshot.png}"
