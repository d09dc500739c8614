#!/usr/bin/env bash
# Benchmarks the web program against a plain page whose controls CSS places (bench/web/peer.html.in,
# which the web build writes with the form's caption), in headless Chromium: navigation to the first
# layout, to the program taking input and to the first paint, and a storm of viewport resizes.
# Usage: bench/web/run.sh [pairs] [steps]   (builds the web preset first; prints figures and ratios)
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset web >/dev/null
cmake --build --preset web --target anchordemo anchordemo_page anchordemo_form_facts -j 2 >/dev/null
/usr/bin/python3 bench/web/measure.py --root build/web --program src/app/web/index.html \
  --peer bench/web/peer.html --pairs "${1:-7}" --steps "${2:-200}"
