#!/usr/bin/env bash
# One Wine session for the Windows tests: a private prefix, a virtual X display and a window
# manager, started once and stopped after the last test.
#
#   wine-session.sh start <state-dir> <build32-dir> <build64-dir>
#   wine-session.sh run   <state-dir> <case> [args...]    runs the test driver on one case
#   wine-session.sh stop  <state-dir>
#
# The 32-bit programs are the product. Where the host kernel cannot run 32-bit Linux programs
# (so no 32-bit Wine), the session runs the 64-bit twins built from the same sources instead and
# says so; the resource checks always read the 32-bit executable itself.
set -euo pipefail
command=$1
state=$2
shift 2

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8

winpath() { local p; p=$(realpath "$1"); echo "Z:${p//\//\\}"; }

start() {
    local build32=$1 build64=$2
    mkdir -p "$state"
    local wine bin arch
    if /usr/lib/wine/wine --version >/dev/null 2>&1; then
        wine=/usr/lib/wine/wine; bin=$build32; arch=32
    elif [ -x /usr/lib/wine/wine64 ] && [ -f "$build64/tests/win32/win32driver.exe" ]; then
        wine=/usr/lib/wine/wine64; bin=$build64; arch=64
        echo "note: this host cannot run 32-bit programs; running the 64-bit twins under wine64"
    else
        echo "error: no usable Wine: neither 32-bit Wine nor wine64 with the 64-bit twins" >&2
        exit 1
    fi
    local prefix=$state/prefix$arch
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$state/display" >/dev/null 2>&1 &
    echo $! >"$state/xvfb.pid"
    for _ in $(seq 100); do [ -s "$state/display" ] && break; sleep 0.1; done
    local display=":$(cat "$state/display")"
    DISPLAY=$display openbox >/dev/null 2>&1 &
    echo $! >"$state/openbox.pid"
    cat >"$state/env" <<ENV
export DISPLAY=$display WINEPREFIX=$prefix WINE=$wine WINEDEBUG=$WINEDEBUG WINEDLLOVERRIDES="$WINEDLLOVERRIDES"
BIN=$bin
BUILD32=$build32
ENV
    # shellcheck source=/dev/null
    . "$state/env"
    if [ ! -f "$prefix/system.reg" ]; then
        echo "creating the Wine prefix (once per build folder)"
        "$wine" wineboot -i >/dev/null 2>&1
        wineserver -w
    fi
    # One server for the whole session instead of one per process.
    wineserver -p >/dev/null 2>&1 </dev/null
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
}

run() {
    # shellcheck source=/dev/null
    . "$state/env"
    local case=$1
    shift
    exec "$WINE" "$BIN/tests/win32/win32driver.exe" "$case" \
        "$(winpath "$BIN/src/app/win32/AnchorDemo.exe")" \
        "$(winpath "$BIN/tests/win32/ThrowingDemo.exe")" \
        "$(winpath "$BUILD32/src/app/win32/AnchorDemo.exe")" \
        "$@"
}

stop() {
    if [ -f "$state/env" ]; then
        # shellcheck source=/dev/null
        . "$state/env"
        wineserver -k 2>/dev/null || true
    fi
    for name in openbox xvfb; do
        if [ -f "$state/$name.pid" ]; then
            kill "$(cat "$state/$name.pid")" 2>/dev/null || true
            rm -f "$state/$name.pid"
        fi
    done
}

case $command in
start) start "$@" ;;
run) run "$@" ;;
stop) stop ;;
*) echo "usage: $0 start|run|stop <state-dir> ..." >&2; exit 2 ;;
esac
