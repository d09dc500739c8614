#!/usr/bin/env bash
# Runs the Windows executable under Wine. With a display (DISPLAY set) the window opens there and
# the script waits until it is closed; without one it runs on a virtual display, saves a
# screenshot, closes the window and says where the screenshot is.
#
#   src/app/win32/run-under-wine.sh [build-dir]        default: build/win32
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(realpath "${1:-$root/build/win32}")
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# shellcheck source=tests/win32/wine32.sh
. "$root/tests/win32/wine32.sh"

if [ -n "${DISPLAY:-}" ]; then
    export WINEPREFIX=${WINEPREFIX:-$build/wineprefix-run}
    wine=$wine32 exe=$build/src/app/win32/AnchorDemo.exe
    if ! wine32_runs; then
        wine=/usr/lib/wine/wine64 exe=$build/win64/src/app/win32/AnchorDemo.exe
        echo "this host cannot run 32-bit programs; running the 64-bit build of the same sources"
    fi
    exec "$wine" "$exe"
fi

state=$build/run-wine
session=$root/tests/win32/wine-session.sh
trap '"$session" stop "$state"' EXIT
"$session" start "$state" "$build" "$build/win64"
# shellcheck source=/dev/null
. "$state/env"
"$WINE" "$BIN/src/app/win32/AnchorDemo.exe" &
# Under an emulator of the processor a 32-bit program takes about a minute to show its window.
for _ in $(seq 300); do
    xdotool search --name 'フォームのサイズ変更にコンポーネント位置を追従' >/dev/null 2>&1 && break
    sleep 1
done
sleep 2
shot=$build/AnchorDemo-wine.png
import -window root "$shot"
wmctrl -c 'フォームのサイズ変更にコンポーネント位置を追従' || true
wait || true
echo "screenshot: $shot"
