#!/usr/bin/env bash
# Builds the Linux program and shows its window. Without a display it starts a virtual one with a
# window manager, shows the window there, saves a screenshot, says where, and closes the program.
# `scripts/run.sh web` does the same for the web program in a browser (scripts/run-web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${1:-}" = web ] && exec scripts/run-web.sh

scripts/install-deps.sh run
cmake --preset default >/dev/null
cmake --build --preset default --target anchordemo -j "$(nproc)"
program=build/default/src/app/qt/anchordemo
title="FMX フォームのサイズ変更にコンポーネント位置を追従"

if [ -n "${DISPLAY:-}" ]; then
  exec "$program"
fi

screenshot=${SCREENSHOT:-$PWD/build/default/screenshot.png}
fd_file=$(mktemp)
pids=()
stop_all() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null && wait "${pids[i]}" 2>/dev/null
  done
  rm -f "$fd_file"
}
trap stop_all EXIT

wait_until() { # seconds, command...
  local limit=$(($1 * 10)); shift
  for ((i = 0; i < limit; i++)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

Xvfb -displayfd 3 -screen 0 1024x640x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
pids+=($!)
wait_until 20 test -s "$fd_file" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$fd_file")"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
wait_until 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

"$program" &
program_pid=$!
pids+=($program_pid)
wait_until 30 xdotool search --onlyvisible --name "^${title}\$" || { echo "No window appeared" >&2; exit 1; }
window=$(xdotool search --onlyvisible --name "^${title}\$" | head -n1)
sleep 1 # let the first frame be painted before the picture is taken
# The picture shows the window with its frame: the client area grown by the frame extents.
read -r x y < <(xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}')
read -r w h < <(xwininfo -id "$window" | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w, h}')
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
mkdir -p "$(dirname "$screenshot")"
import -window root -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" +repage "$screenshot"
echo "The window was shown on a virtual display; screenshot: $screenshot"

wmctrl -i -c "$window"
for ((i = 0; i < 300; i++)); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
if wait "$program_pid"; then
  echo "The program closed with exit code 0."
else
  code=$?
  echo "The program ended with exit code $code." >&2
  exit "$code"
fi
