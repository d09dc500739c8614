#!/usr/bin/env bash
# Runs /usr/bin/anchordemo from a Debian root on the current X display (whose abstract socket the
# root shares) in the environment a desktop session gives (a UTF-8 locale: without one, Xlib
# cannot encode the title's legacy WM_NAME), checks that its window appears with the exact title, closes it the way the
# window manager's close button does and expects exit code 0.
# Usage: run-in-root.sh <root> <window title>
set -euo pipefail
root=$1
title=$2
fail() { echo "run-in-root: $*" >&2; exit 1; }

unshare --mount --fork sh -c 'mount -t proc proc "$0/proc" && exec chroot "$0" "$@"' "$root" \
  env -i DISPLAY="$DISPLAY" HOME=/root PATH=/usr/bin:/bin LANG=C.UTF-8 /usr/bin/anchordemo >"$root/tmp/output" 2>&1 &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT
for _ in $(seq 600); do
  window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1) && [ -n "$window" ] && break
  kill -0 "$program" 2>/dev/null || fail "the program ended early: $(cat "$root/tmp/output")"
  sleep 0.1
done
[ -n "${window:-}" ] || fail "no window titled $title; output: $(cat "$root/tmp/output")"
[ "$(xdotool getwindowname "$window")" = "$title" ] || fail "title $(xdotool getwindowname "$window")"
wmctrl -i -c "$window"
code=0
wait "$program" || code=$?
[ "$code" -eq 0 ] || fail "exit code $code; output: $(cat "$root/tmp/output")"
echo "window '$title' shown and closed, exit code 0"
