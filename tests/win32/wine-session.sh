#!/usr/bin/env bash
# One Wine session for the Windows tests: a private prefix, a virtual X display and a window
# manager, started once and stopped after the last test. Every case runs in a Wine virtual desktop, where Wine manages
# top-level windows (minimising, activation, owned windows) the way Windows does.
#
#   wine-session.sh start <state-dir> <build32-dir> <build64-dir>
#   wine-session.sh run   <state-dir> <case> [args...]    runs the test driver on one case
#   wine-session.sh stop  <state-dir>
#   wine-session.sh mode  <state-dir>                     prints which programs the last session ran
#
# The programs under test are the shipped 32-bit ones. Where the host cannot run 32-bit Linux
# programs at all (neither natively nor through an emulator; scripts/install-deps.sh sets one up
# as root), the 64-bit twins built from the same sources run instead; ANCHORDEMO_WINE_TWINS=1
# asks for them on purpose (a developer's fast path). Either way the session says which. The test
# driver is always the native 64-bit build: it inspects the other process across bitness, and the
# resource checks read the shipped 32-bit file.
set -euo pipefail
command=$1
# Wine takes only an absolute prefix path.
state=$(realpath -m "${2:-.}")
shift $(($# < 2 ? $# : 2))

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
wine64=/usr/lib/wine/wine64
display_harness=$(dirname "$(realpath "$0")")/../../scripts/display.sh
desktop="AnchorDemoTests,1600x1200"

winpath() { local p; p=$(realpath "$1"); echo "Z:${p//\//\\}"; }

# shellcheck source=tests/win32/wine32.sh
. "$(dirname "$0")/wine32.sh"

# The native 64-bit Wine makes the prefix; it runs 32-bit programs as well.
make_prefix() {
    echo "creating the Wine prefix (once per build folder)"
    "$wine64" wineboot -i >/dev/null 2>&1
    wineserver -w
}

# Makes the prefix ($WINEPREFIX) if needed and sets runs32 to 1 when a real 32-bit program starts
# and ends in it. A prefix made while 32-bit programs could not start lacks its 32-bit half and
# cannot run them later either: where they may run but do not start in it, it is made again, once.
prepare_prefix() {
    local made=0
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        make_prefix
        made=1
    fi
    runs32=0
    [ "${ANCHORDEMO_WINE_TWINS:-0}" = 1 ] && return 0
    # No 32-bit Linux program runs at all: nothing to try.
    "$wine32" --version >/dev/null 2>&1 || return 0
    if wine32_runs; then
        runs32=1
    elif [ "$made" = 0 ]; then
        echo "the Wine prefix cannot start 32-bit programs: making it again"
        wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
        make_prefix
        wine32_runs && runs32=1
    fi
    # The session starts its own persistent server once the probe's has gone.
    wineserver -w
}

# Which programs run, as "<wine loader> <build folder>" in wine and bin, and why, in mode.
choose_programs() {
    local build32=$1 build64=$2
    wine=$wine64 bin=$build64
    if [ "${ANCHORDEMO_WINE_TWINS:-0}" = 1 ]; then
        mode="64-bit twins (ANCHORDEMO_WINE_TWINS=1, the developer's fast path)"
    elif [ "$runs32" = 1 ]; then
        wine=$wine32 bin=$build32
        if grep -qs '^enabled' /proc/sys/fs/binfmt_misc/qemu-i386; then
            mode="shipped 32-bit programs, through the qemu-i386 emulator (slow: about a minute per start)"
        else
            mode="shipped 32-bit programs"
        fi
    else
        mode="64-bit twins: no 32-bit Windows program starts on this host (no kernel support, no working emulator)"
    fi
}

start() {
    local build32=$1 build64=$2
    if [ ! -x "$wine64" ] || [ ! -f "$build64/tests/win32/win32driver.exe" ]; then
        echo "error: the tests need wine64 and the 64-bit build of the driver ($build64)" >&2
        exit 1
    fi
    # A session left running (an interrupted test run) keeps its persistent server, which the
    # prefix preparation below would wait for without end: stop it first.
    [ -f "$state/env" ] && stop
    mkdir -p "$state"
    local prefix=$state/prefix
    export WINEPREFIX=$prefix
    prepare_prefix
    local wine bin mode
    choose_programs "$build32" "$build64"
    echo "mode: $mode"
    echo "$mode" >"$state/mode"
    # The window manager serves the scripts that show the window itself on this display (closing
    # it by its title).
    local display
    display=$("$display_harness" start --size 1600x1200 "$state/x11")
    cat >"$state/env" <<ENV
export DISPLAY=$display WINEPREFIX=$prefix WINEDEBUG=$WINEDEBUG WINEDLLOVERRIDES="$WINEDLLOVERRIDES"
export QEMU_RESERVED_VA=$QEMU_RESERVED_VA
WINE=$wine
BIN=$bin
BUILD32=$build32
BUILD64=$build64
ENV
    # shellcheck source=/dev/null
    . "$state/env"
    # One server for the whole session instead of one per process.
    wineserver -p >/dev/null 2>&1 </dev/null
    "$wine64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
}

run() {
    # shellcheck source=/dev/null
    . "$state/env"
    local case=$1
    shift
    local log=$state/$case.log
    # The desktop's explorer starts the driver inside it, but does not pass on its exit code: the
    # driver's closing line tells.
    "$wine64" explorer /desktop="$desktop" "$BUILD64/tests/win32/win32driver.exe" "$case" \
        "$(winpath "$BIN/src/app/win32/AnchorDemo.exe")" \
        "$(winpath "$BIN/tests/win32/ThrowingDemo.exe")" \
        "$(winpath "$BUILD32/src/app/win32/AnchorDemo.exe")" \
        "$@" | tee "$log"
    tail -n 1 "$log" | grep -Eq '^[1-9][0-9]* passed, 0 failed'
}

stop() {
    if [ -f "$state/env" ]; then
        # shellcheck source=/dev/null
        . "$state/env"
        wineserver -k 2>/dev/null || true
    fi
    "$display_harness" stop "$state/x11"
}

case $command in
mode) cat "$state/mode" 2>/dev/null || echo "nothing (no session started)" ;;
start) start "$@" ;;
run) run "$@" ;;
stop) stop ;;
*) echo "usage: $0 start|run|stop <state-dir> ... | mode" >&2; exit 2 ;;
esac
