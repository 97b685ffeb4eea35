# shellcheck shell=bash
# The frame of a test that drives the program on a private X server
# (tests/e2e, tests/a11y): its scratch folder and screenshots, everything it
# started stopped by process id on exit whatever the outcome, what a failed
# check shows, waiting for a state, and the steps' notes. Sources common.sh,
# so a test sources this file alone (and atspi_session.sh after it when it
# reads the program through AT-SPI):
#   # shellcheck source=../lib/x_test.sh
#   . "$(dirname "${BASH_SOURCE[0]}")/../lib/x_test.sh"
#
# The functions share the test's variables: tmp, its scratch folder; shots,
# the folder of its screenshots (empty: it keeps none); step, the step under
# way; wait_limit, the seconds a state may take to come; xvfb_pid, wm_pid and
# app_pid, what it started. A test that starts more (a wine server, the
# accessibility buses) redefines stop_services; one that checks on
# screenshots, await_look and await_seen.
# Safe under set -u. Defines functions only.

# shellcheck source=common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# begin_x_test NAME: a scratch folder NAME.XXXXXX in TMPDIR as tmp, with a
# private tmp/runtime for XDG_RUNTIME_DIR; nothing started yet; step
# 'setup'; end_x_test on exit, and an interrupt ends the test as a failure.
# A test that runs one session after another calls it for each.
# shellcheck disable=SC2034  # step is for fail, the ids for end_x_test
begin_x_test() {
  tmp=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  mkdir -m 700 "$tmp/runtime"
  xvfb_pid=''
  wm_pid=''
  app_pid=''
  step='setup'
  trap end_x_test EXIT
  trap 'exit 1' INT TERM HUP
}

# keep_shots FOLDER: the test's screenshots go to FOLDER (shots), emptied.
keep_shots() {
  shots=$1
  rm -rf "$shots"
  mkdir -p "$shots"
}

# stop_services: what the test started beside the program, stopped after it
# and before the window manager and the X server. Nothing here; redefined by
# a test that starts more.
stop_services() { :; }

# end_x_test: stops the program, the test's services, the window manager and
# the X server, then removes tmp. Idempotent.
end_x_test() {
  stop_process "${app_pid:-}"
  stop_services
  stop_processes "${wm_pid:-}" "${xvfb_pid:-}"
  app_pid=''
  wm_pid=''
  xvfb_pid=''
  [ -z "${tmp:-}" ] || rm -rf "$tmp"
  tmp=''
}

# shot NAME: the whole screen, as shots/NAME.png.
shot() { import -window root -depth 8 "$shots/$1.png" 2>/dev/null; }

# note WORDS...: a line of the step under way.
note() { echo "[$step] $*"; }

# report_failure: what fail shows after its message: the screen when the X
# server still runs (shots/FAILED-<step>.png), what the program and the
# session's servers wrote in tmp, and what the program was doing.
report_failure() {
  local log
  if [ -n "${shots:-}" ] && [ -n "${xvfb_pid:-}" ] && process_alive "$xvfb_pid"; then
    shot "FAILED-$step" && echo "  screenshot: $shots/FAILED-$step.png" >&2
  fi
  for log in program openbox xvfb dbus; do
    if [ -n "${tmp:-}" ] && [ -s "$tmp/$log.log" ]; then
      echo "  $log output:" >&2
      sed 's/^/    /' "$tmp/$log.log" >&2
    fi
  done
  process_report "${app_pid:-}" >&2
}

# await_look: run before each try of await; await_seen: what a failed await
# adds to its message. Nothing here; a test that checks on screenshots
# redefines them (to take one, and to say what the last one showed).
await_look() { :; }
await_seen() { :; }

# await DESCRIPTION COMMAND...: COMMAND succeeds within wait_limit seconds,
# tried every 0.2 s while the program runs; else the test fails, saying it
# never saw DESCRIPTION.
# shellcheck disable=SC2154  # wait_limit is the test's
await() {
  local what=$1 deadline=$((SECONDS + wait_limit))
  shift
  until await_look && "$@"; do
    process_alive "$app_pid" || fail "the program ended unexpectedly"
    [ $SECONDS -lt $deadline ] || fail "never saw: $what$(await_seen)"
    sleep 0.2
  done
}
