#!/usr/bin/env bash
# Instructions per layout pass: runs the LayoutPassNewSize benchmark under callgrind, counting only
# inside TForm::LayoutChildren, and divides by the calls its loop made. Unlike the timings it does not
# move with the machine's load. Usage: bench/ui/instructions.sh (builds the bench preset first).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BENCH_BUILD_DIR:-build/bench}

cmake --preset bench -B "$build" >/dev/null
cmake --build "$build" --target ui_bench -j 2 >/dev/null

out=$(mktemp)
trap 'rm -f "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='TForm::LayoutChildren(int, int)' \
  "$build/bench/ui/ui_bench" --benchmark_filter='^LayoutPassNewSize$' >/dev/null 2>&1
# The caller line of the benchmark's loop gives its inclusive instructions and its call count.
callgrind_annotate --inclusive=yes --tree=caller "$out" |
  awk '/< .*LayoutPassNewSize/ && !done {
         calls = $0; sub(/.*\(/, "", calls); sub(/x\).*/, "", calls); gsub(",", "", calls); gsub(",", "", $1)
         printf "instructions per layout pass: %.1f (%s passes)\n", $1 / calls, calls; done = 1 }
       END { if (!done) exit 1 }'
