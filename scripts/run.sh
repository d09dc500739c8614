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

if [ -n "${DISPLAY:-}" ]; then
  exec "$program"
fi

# The window's title is the form's caption, as the build read it from the form description.
title=$(sed -n 's/^ANCHORDEMO_WINDOW_TITLE:INTERNAL=//p' build/default/CMakeCache.txt)
[ -n "$title" ] || { echo "The build recorded no window title" >&2; exit 1; }
screenshot=${SCREENSHOT:-$PWD/build/default/screenshot.png}
state=$(mktemp -d)
program_pid=""
stop_all() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  fi
  scripts/display.sh stop "$state"
  rm -rf "$state"
}
trap stop_all EXIT

wait_until() { # seconds, command...
  local limit=$(($1 * 10)); shift
  for ((i = 0; i < limit; i++)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

DISPLAY=$(scripts/display.sh start --size 1024x640 "$state")
export DISPLAY

"$program" &
program_pid=$!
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
