#!/usr/bin/env bash
# Runs a command on a private virtual X display with a window manager, then stops both.
# Usage: with-display.sh command args...
set -uo pipefail

fd_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
xvfb_pid=$!
wm_pid=""

stop_all() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -f "$fd_file"
}
trap stop_all EXIT

for _ in $(seq 200); do
  [ -s "$fd_file" ] && break
  sleep 0.1
done
[ -s "$fd_file" ] || { echo "with-display: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$fd_file")"

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

"$@"
