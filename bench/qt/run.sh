#!/usr/bin/env bash
# Benchmarks anchordemo against the plain-Qt peer on a private Xvfb display with openbox:
# start-up to the first painted frame, peak memory, exit after a window-manager close, a storm of
# 1,000 window-manager resizes and a live drag of the window's corner.
# Usage: bench/qt/run.sh [pairs] [steps]   (builds the bench preset first; prints figures and ratios)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BENCH_BUILD_DIR:-build/bench}

cmake --preset bench -B "$build" >/dev/null
cmake --build "$build" --target anchordemo anchordemo_peer paint_probe -j 2 >/dev/null

scripts/display.sh run python3 bench/qt/measure.py \
  --program "$build/src/app/qt/anchordemo" --peer "$build/bench/qt/anchordemo_peer" \
  --probe "$PWD/$build/bench/qt/libpaint_probe.so" --pairs "${1:-21}" --steps "${2:-1000}"
