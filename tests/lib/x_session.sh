# shellcheck shell=bash
# Pieces shared by the scripts that run the program on a private X server
# (tests/e2e, tests/a11y, bench): stopping a process by its id, starting an
# Xvfb on a display that no other X server uses and a window manager on it,
# the sanitizer options for the program there, and finding its window.
#
# Sourced, not executed: through common.sh, which the scripts source.
# Safe under set -u and set -e. Defines functions only; start_private_xvfb
# sets the variables xvfb_pid, xvfb_display and xvfb_error.

# process_alive PID: the process exists and is not a zombie (a zombie still
# answers kill -0 until its parent reaps it).
process_alive() {
  local stat
  [ -n "$1" ] || return 1  # "/proc//stat" would be the system's /proc/stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }  # the state follows the command name in parentheses
  [[ $stat != Z* ]]
}

# process_report PID: for a test that gave up waiting on the program, what
# the program was doing: its state, then each thread's name, state and the
# kernel function it sleeps in. Prints nothing for a process that is gone.
process_report() {
  local task
  process_alive "$1" || return 0
  echo "  program $1: $(grep -E '^State:' "/proc/$1/status" 2>/dev/null)"
  for task in "/proc/$1/task/"*; do
    echo "    thread $(cat "$task/comm" 2>/dev/null): $(grep -E '^State:' "$task/status" 2>/dev/null | cut -f2)," \
         "in $(cat "$task/wchan" 2>/dev/null)"
  done
}

# stop_process PID: ask the process to end, give it 5 s, then insist; reap it
# when it is the caller's child. An empty PID stops nothing. Always by process
# id: other X servers run on the same machine and must be left alone.
stop_process() {
  local pid=${1:-}
  [ -n "$pid" ] || return 0
  if process_alive "$pid"; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      process_alive "$pid" || break
      sleep 0.1
    done
    if process_alive "$pid"; then kill -KILL "$pid" 2>/dev/null || true; fi
  fi
  wait "$pid" 2>/dev/null || true  # its exit status is of no interest here
  return 0
}

x_session_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# stop_processes PID...: stop_process on each, in the order given (empty ids
# stop nothing): what a script started, last started first.
stop_processes() {
  local pid
  for pid in "$@"; do stop_process "$pid"; done
}

# xcb_asan_options: the ASAN_OPTIONS to run the program with on an X server.
# In a sanitizer build (ASAN_OPTIONS set) Qt's xcb platform needs one
# suppression that no other test needs (xcb_asan.supp); otherwise empty.
xcb_asan_options() {
  local options=${ASAN_OPTIONS:-}
  [ -z "$options" ] || options="$options:suppressions=$x_session_dir/xcb_asan.supp"
  printf '%s' "$options"
}

# start_openbox DIR LIMIT: openbox on $DISPLAY with its stock configuration
# (whatever the user running the script has set up), its output in
# DIR/openbox.log; waits at most LIMIT seconds for it to take the screen.
# Sets wm_pid; returns 1 with wm_error saying why when it did not.
# shellcheck disable=SC2034  # wm_error is for the caller
start_openbox() {
  local dir=$1 limit=$2 deadline
  wm_error=''
  XDG_CONFIG_HOME="$dir/config" openbox >"$dir/openbox.log" 2>&1 &
  wm_pid=$!
  deadline=$((SECONDS + limit))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if ! process_alive "$wm_pid"; then
      wm_error="openbox ended at start: $(cat "$dir/openbox.log")"
      return 1
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      wm_error="openbox did not take the screen within ${limit} s"
      return 1
    fi
    sleep 0.1
  done
}

# framed_window TITLE LIMIT: prints the id of the one visible window titled
# TITLE once the window manager has framed it; waits at most LIMIT seconds,
# then prints nothing and returns 1.
framed_window() {
  local wanted=$1 deadline=$((SECONDS + $2)) window
  while [ "$SECONDS" -lt "$deadline" ]; do
    window=$(xdotool search --onlyvisible --name "^${wanted}\$" 2>/dev/null | head -n 1)
    if [ -n "$window" ] && xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; then
      echo "$window"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# window_place WINDOW: prints "X Y W H LEFT RIGHT TOP BOTTOM": the client
# area's place and size on the screen, then the window manager's frame
# extents around it.
window_place() {
  local info extents
  info=$(xwininfo -id "$1")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,/ /g')
  echo "$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")" \
       "$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")" \
       "$(awk '/^ *Width:/ { print $2 }' <<<"$info")" \
       "$(awk '/^ *Height:/ { print $2 }' <<<"$info")" "$extents"
}

# start_private_xvfb DIR LIMIT COMMAND...
# Runs COMMAND, an Xvfb command line (after a prefix such as chrt -f 10 if
# wanted), in the background with -displayfd 3 added: the server takes a free
# display itself and writes its number to DIR/display, so that the script
# never clashes with another X server of the machine. The server's output goes
# to DIR/xvfb.log. Waits at most LIMIT seconds for the number.
# Sets xvfb_pid and, once the server is ready, xvfb_display (":N"); returns
# 0 then. Otherwise returns 1 with xvfb_error saying why: either the server
# ended (xvfb_pid is emptied again) or it gave no number in time (it is left
# running, for the caller's cleanup to stop).
# shellcheck disable=SC2034  # xvfb_display and xvfb_error are for the caller
start_private_xvfb() {
  local dir=$1 limit=$2 deadline
  shift 2
  xvfb_display=''
  xvfb_error=''
  "$@" -displayfd 3 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  deadline=$((SECONDS + limit))
  until [ -s "$dir/display" ]; do
    if ! process_alive "$xvfb_pid"; then
      xvfb_pid=''
      xvfb_error='Xvfb did not start'
      return 1
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      xvfb_error="Xvfb did not report its display within ${limit} s"
      return 1
    fi
    sleep 0.05
  done
  xvfb_display=":$(head -n 1 "$dir/display")"
}

# start_bench_x_session NAME
# What bench/startup.sh and bench/click.sh both set up before measuring:
# - tmp: a scratch directory NAME.XXXXXX in TMPDIR, with a private
#   tmp/runtime for XDG_RUNTIME_DIR;
# - rt: the command prefix for the X server, the harness and the program:
#   chrt -f 10 (real-time scheduling, SCHED_FIFO) when allowed, so that other
#   jobs on the machine delay them hardly at all; empty (normal priority) when
#   not allowed or when BENCH_REALTIME=0;
# - a private Xvfb run under rt, 1280x800 in 24 bits, black root, no TCP,
#   on the display xvfb_display.
# An EXIT trap (replacing any other) stops the server and removes tmp. Ends the
# script with status 1 if the server has not started within 5 s.
# shellcheck disable=SC2034  # tmp and rt are for the caller
start_bench_x_session() {
  tmp=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  mkdir -m 700 "$tmp/runtime"
  xvfb_pid=''
  trap 'stop_process "$xvfb_pid"; rm -rf "$tmp"' EXIT
  rt=()
  if [ "${BENCH_REALTIME:-1}" != 0 ] && chrt -f 10 true 2>/dev/null; then rt=(chrt -f 10); fi
  start_private_xvfb "$tmp" 5 "${rt[@]}" Xvfb -screen 0 1280x800x24 -nolisten tcp -br ||
    { echo "Xvfb did not start" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
}
