#!/usr/bin/env bash
# Builds the libFuzzer targets (preset fuzz, clang) and runs each one for a while, seeded with the
# app's form description and the seeds in fuzz/seeds, each in its text and its binary form.
# Exits non-zero when a target finds a crash.
#   scripts/fuzz.sh [seconds per target, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
jobs=${JOBS:-$(nproc)}
build=build/fuzz

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target fuzz_object_stream fuzz_form_text formc

work=$build/fuzz-run
rm -rf "$work"
mkdir -p "$work/object_stream" "$work/form_text" "$work/artifacts"
for form in src/app/Unit1.form fuzz/seeds/*.form; do
    name=$(basename "$form" .form)
    "$build/tools/formc/formc" compile --no-check "$form" "$work/object_stream/$name.bin"
    cp "$form" "$work/form_text/"
done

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
exit $failed
