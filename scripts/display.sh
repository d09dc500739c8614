#!/usr/bin/env bash
# A private virtual X display with a window manager: Xvfb on a display number it picks itself
# (-displayfd) and openbox, each started again when it fails to come up, both ready on return.
#
#   display.sh run [--size WxH] command args...   runs the command on a fresh display, then stops it
#   display.sh start [--size WxH] <state-dir>     starts one and prints its DISPLAY value (:N)
#   display.sh stop <state-dir>                   stops the one started there
#
# The state folder keeps the display number, the two process ids and the servers' output.
set -euo pipefail

attempts=3
wait_steps=200 # tenths of a second

usage() { echo "usage: $0 run [--size WxH] command... | start [--size WxH] <state-dir> | stop <state-dir>" >&2; exit 2; }

# Polls a command until it succeeds or a process has ended; false on either end or timeout.
wait_while_alive() { # pid, command...
  local pid=$1; shift
  for ((i = 0; i < wait_steps; i++)); do
    kill -0 "$pid" 2>/dev/null || return 1
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

stop_pid() {
  local pid=$1
  kill "$pid" 2>/dev/null || return 0
  for ((i = 0; i < 50; i++)); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
}

start_xvfb() { # state, size
  local state=$1 size=$2
  for ((attempt = 1; attempt <= attempts; attempt++)); do
    : >"$state/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$state/display" >"$state/xvfb.log" 2>&1 </dev/null &
    echo $! >"$state/xvfb.pid"
    wait_while_alive "$!" test -s "$state/display" && return 0
    stop_pid "$(cat "$state/xvfb.pid")"
  done
  echo "display: Xvfb did not start: $(tail -n 3 "$state/xvfb.log")" >&2
  return 1
}

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }

start_openbox() { # state
  local state=$1
  for ((attempt = 1; attempt <= attempts; attempt++)); do
    openbox --sm-disable >"$state/openbox.log" 2>&1 </dev/null &
    echo $! >"$state/openbox.pid"
    wait_while_alive "$!" wm_ready && return 0
    stop_pid "$(cat "$state/openbox.pid")"
  done
  echo "display: openbox did not start: $(tail -n 3 "$state/openbox.log")" >&2
  return 1
}

start() { # state, size
  local state=$1 size=$2
  mkdir -p "$state"
  start_xvfb "$state" "$size" || return 1
  DISPLAY=":$(head -n1 "$state/display")"
  export DISPLAY
  start_openbox "$state" || { stop "$state"; return 1; }
  echo "$DISPLAY"
}

stop() { # state
  local state=$1 name
  for name in openbox xvfb; do
    if [ -s "$state/$name.pid" ]; then
      stop_pid "$(cat "$state/$name.pid")"
      rm -f "$state/$name.pid"
    fi
  done
}

[ $# -ge 1 ] || usage
command=$1
shift
size=1920x1080
if [ "${1:-}" = --size ]; then
  [ $# -ge 2 ] || usage
  size=$2
  shift 2
fi

case $command in
run)
  [ $# -ge 1 ] || usage
  state=$(mktemp -d)
  trap 'stop "$state"; rm -rf "$state"' EXIT
  DISPLAY=$(start "$state" "$size")
  export DISPLAY
  code=0
  "$@" || code=$?
  exit "$code"
  ;;
start) [ $# -eq 1 ] || usage; start "$1" "$size" ;;
stop) [ $# -eq 1 ] || usage; stop "$1" ;;
*) usage ;;
esac
