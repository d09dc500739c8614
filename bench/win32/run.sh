#!/usr/bin/env bash
# Benchmarks of the Windows executable against its plain Win32 peer, under Wine on a virtual
# display: file sizes, then start-up to the shown window, close to exit and peak working set,
# alternating AnchorDemo, the peer and the peer again (the peer against itself shows the noise).
#
#   bench/win32/run.sh [build-dir] [rounds]      defaults: build/win32, 40
# The build folder must hold a finished win32 preset build (cmake --build --preset win32).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build/win32}")
rounds=${2:-40}
state=$build/bench/win32/wine
session=$root/tests/win32/wine-session.sh

echo "== executable sizes (the shipped 32-bit files)"
for exe in "$build/src/app/win32/AnchorDemo.exe" "$build/bench/win32/PeerDemo.exe"; do
    printf '%-12s %8d bytes\n' "$(basename "$exe")" "$(stat -c %s "$exe")"
done
ratio=$(awk -v a="$(stat -c %s "$build/src/app/win32/AnchorDemo.exe")" -v b="$(stat -c %s "$build/bench/win32/PeerDemo.exe")" 'BEGIN { printf "%.2f", a / b }')
echo "size ratio AnchorDemo / PeerDemo: $ratio"
echo "== where the bytes go, by the linker's maps"
python3 "$root/bench/win32/size-report.py" "$build/src/app/win32/AnchorDemo.map" "$build/bench/win32/PeerDemo.map"

trap '"$session" stop "$state"' EXIT
"$session" start "$state" "$build" "$build/win64"
# shellcheck source=/dev/null
. "$state/env"
winpath() { echo "Z:${1//\//\\}"; }
echo "== start-up, exit and peak memory under Wine ($rounds rounds each, alternating; binaries in $BIN)"
"$WINE" "$BIN/bench/win32/StartupProbe.exe" "$rounds" \
    "AnchorDemo=$(winpath "$BIN/src/app/win32/AnchorDemo.exe")" \
    "peer=$(winpath "$BIN/bench/win32/PeerDemo.exe")" \
    "peer-again=$(winpath "$BIN/bench/win32/PeerDemo.exe")"
