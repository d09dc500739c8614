#!/usr/bin/env bash
# The shared display harness: a started display has a running window manager, run passes the
# command's exit code through, and stop leaves no server behind.
set -euo pipefail
harness=$(dirname "$(realpath "$0")")/../../scripts/display.sh
fail() { echo "display-harness-check: $*" >&2; exit 1; }
state=$(mktemp -d)
trap '"$harness" stop "$state"; rm -rf "$state"' EXIT

display=$("$harness" start --size 640x480 "$state")
[[ $display =~ ^:[0-9]+$ ]] || fail "start printed '$display', not a display"
DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || fail "no window manager on $display"
[ "$(DISPLAY=$display xdpyinfo | awk '/dimensions:/{print $2}')" = 640x480 ] || fail "the screen is not 640x480"
pids=$(cat "$state/xvfb.pid" "$state/openbox.pid")
"$harness" stop "$state"
for pid in $pids; do
  ! kill -0 "$pid" 2>/dev/null || fail "process $pid still runs after stop"
done

code=0
# shellcheck disable=SC2016 # the inner shell expands DISPLAY, set by the harness
"$harness" run sh -c '[ -n "$DISPLAY" ] && exit 7' || code=$?
[ "$code" -eq 7 ] || fail "run gave exit code $code for a command that exited with 7"
echo "display harness: start, stop and run behave"
