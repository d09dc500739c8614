#!/usr/bin/env bash
# Instructions per layout pass: runs the LayoutPassNewSize benchmark (the demo form's three controls)
# and LayoutPassTree100 (100 controls three levels deep) under callgrind, counting only inside
# TForm::LayoutChildren, and divides by the calls each benchmark's loop made. Unlike the timings it
# does not move with the machine's load. With BASE=<revision> it first measures that revision's demo
# form pass, built from an export of it in the same way, so that before and after come from one run.
# Usage: [BASE=<revision>] bench/ui/instructions.sh (builds the bench preset first).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BENCH_BUILD_DIR:-build/bench}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# per_pass <ui_bench> <benchmark> <label>: prints the inclusive instructions of the benchmark's
# calls of the pass divided by their count.
per_pass() {
  valgrind --tool=callgrind --callgrind-out-file="$work/out" --toggle-collect='TForm::LayoutChildren(int, int)' \
    "$1" --benchmark_filter="^$2\$" >/dev/null 2>&1
  # The caller line of the benchmark's loop gives its inclusive instructions and its call count.
  callgrind_annotate --inclusive=yes --tree=caller "$work/out" |
    awk -v name="$2" -v label="$3" '$0 ~ ("< .*" name) && !done {
           calls = $0; sub(/.*\(/, "", calls); sub(/x\).*/, "", calls); gsub(",", "", calls); gsub(",", "", $1)
           printf "instructions per layout pass, %s: %.1f (%s passes)\n", label, $1 / calls, calls; done = 1 }
         END { if (!done) exit 1 }'
}

if [ -n "${BASE:-}" ]; then
  mkdir "$work/base"
  git archive "$BASE" | tar -x -C "$work/base"
  cmake -S "$work/base" -B "$work/base-build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DANCHORDEMO_BENCH=ON \
    -DANCHORDEMO_TESTS=OFF -DANCHORDEMO_QT=OFF >/dev/null
  cmake --build "$work/base-build" --target ui_bench -j 2 >/dev/null
  per_pass "$work/base-build/bench/ui/ui_bench" LayoutPassNewSize "demo form at $BASE"
fi

cmake --preset bench -B "$build" >/dev/null
cmake --build "$build" --target ui_bench -j 2 >/dev/null
per_pass "$build/bench/ui/ui_bench" LayoutPassNewSize "demo form"
per_pass "$build/bench/ui/ui_bench" LayoutPassTree100 "tree of 100 controls, three levels deep"
