#!/usr/bin/env bash
# Builds the libFuzzer targets (preset fuzz, clang) and runs each one for a while, seeded with the
# app's form description and the seeds in fuzz/seeds, each in its text and its binary form; the
# designer's target with those and the examples' descriptions, each followed by a run of edits.
# Exits non-zero when a target finds a crash.
#   scripts/fuzz.sh [seconds per target, default 30]
set -euo pipefail
shopt -s globstar
cd "$(dirname "$0")/.."
seconds=${1:-30}
jobs=${JOBS:-$(nproc)}
build=build/fuzz

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target fuzz_object_stream fuzz_form_text fuzz_form_design formc

work=$build/fuzz-run
rm -rf "$work"
mkdir -p "$work/object_stream" "$work/form_text" "$work/form_design" "$work/artifacts"
for form in src/app/Unit1.form fuzz/seeds/*.form; do
    name=$(basename "$form" .form)
    "$build/tools/formc/formc" compile --no-check "$form" "$work/object_stream/$name.bin"
    cp "$form" "$work/form_text/"
done
# After the NUL, one edit of each kind (a component byte, an edit byte, its operands; see
# fuzz/FormDesignFuzzer.cpp): a move to -0, a size, two typed values, anchors, an added panel, a
# design size, a Tab order, a removal, undo, redo and undo.
edits='\0\x01\x01\x80\x00\x00\x20\x01\x02\x03\x20\x00\x58\x01\x00\x02\x03-10\x01\x00\x00\x02-0'
edits+='\x01\x03\x0f\x00\x04\x06\x00\x20\x00\x20\x00\x08\x01\xf4\x01\x2c\x01\x09\x00\x01\x05'
edits+='\x00\x06\x00\x07\x00\x06'
for form in src/app/Unit1.form examples/*/**/*.form fuzz/seeds/*.form; do
    { cat "$form"; printf "$edits"; } >"$work/form_design/$(basename "$form" .form)"
done
# One dictionary for the description and the typed values.
cat fuzz/form_text.dict fuzz/form_design.dict >"$work/form_design.dict"

failed=0
run() {
    local target=$1 corpus=$2
    shift 2
    echo "== $target: ${seconds}s"
    if ! "$build/fuzz/$target" "$work/$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=8192 -artifact_prefix="$work/artifacts/$target-" -print_final_stats=1 "$@" 2>"$work/$target.log"; then
        tail -n 40 "$work/$target.log"
        echo "== $target FAILED; the input is in $work/artifacts/"
        failed=1
    else
        grep -E '^(Done|stat::number_of_executed_units)' "$work/$target.log" || true
    fi
}
run fuzz_object_stream object_stream
run fuzz_form_text form_text -dict=fuzz/form_text.dict
run fuzz_form_design form_design -dict="$work/form_design.dict"
exit $failed
