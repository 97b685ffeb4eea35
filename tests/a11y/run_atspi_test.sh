#!/usr/bin/env bash
# Accessibility test of the real program, read through AT-SPI.
#
#   run_atspi_test.sh PROGRAM
#
# Starts a private Xvfb, a private D-Bus session bus and, on it, the
# accessibility bus of at-spi2-core with accessibility switched on; opens the
# calculator with Qt's AT-SPI bridge forced on, and runs check_fields.py
# (Debian's /usr/bin/python3 with python3-pyatspi), which reads and presses
# the window's controls as a screen reader would, and opens a right-click menu
# and the chart with xdotool's clicks and keys, as the user would.
#
# Everything started here is stopped by process id on exit, whatever the
# outcome: the program, the processes the buses started on demand (found by
# asking each bus which process owns each of its connections), the buses and
# the X server.
set -uo pipefail

readonly wait_limit=20  # seconds any awaited state may take before the test gives up
readonly python=/usr/bin/python3  # Debian's, which holds python3-pyatspi

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# process_alive, stop_process and start_private_xvfb, shared with the other X scripts.
# shellcheck source=../lib/x_session.sh
. "$here/../lib/x_session.sh"
program=${1:-}
if [ -z "$program" ] || [ ! -x "$program" ]; then
  echo "FAIL: usage: $0 PROGRAM (got '${program}', which is not an executable file)" >&2
  exit 1
fi

missing=()
for tool in Xvfb dbus-daemon dbus-send timeout xdotool; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi-bus-launcher)
[ -x "$python" ] && "$python" -c 'import pyatspi' 2>/dev/null || missing+=("$python with pyatspi")
if [ ${#missing[@]} -ne 0 ]; then
  echo "FAIL: this test needs ${missing[*]} (Debian: xvfb dbus at-spi2-core python3-pyatspi xdotool;" \
       "scripts/install-deps.sh installs them)" >&2
  exit 1
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/a11y_atspi.XXXXXX")
mkdir -m 700 "$tmp/runtime"

xvfb_pid=''
bus_pid=''
app_pid=''
step='setup'

bus_processes() {  # ADDRESS: the bus daemon's process id, then those of its clients
  local address=$1 names name pid
  names=$(timeout 10 dbus-send --bus="$address" --reply-timeout=5000 --print-reply=literal \
            --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.ListNames \
            2>/dev/null) || return 0
  # The bus itself first, whose process id is that of the daemon; then the
  # clients by their unique names (a well-known name's owner has one too).
  for name in org.freedesktop.DBus $(tr ' ' '\n' <<<"$names" | grep '^:'); do
    pid=$(timeout 10 dbus-send --bus="$address" --reply-timeout=5000 --print-reply=literal \
            --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
          awk '$1 == "uint32" { print $2 }')
    # Clients that have gone since the list was taken have no process id.
    [ -n "$pid" ] && [ "$pid" != "$$" ] && echo "$pid"
  done
}

a11y_bus=''
session_bus=''
cleanup() {
  stop_process "$app_pid"
  # What the buses started on demand is not our child: at-spi-bus-launcher
  # (on the session bus), the accessibility bus it runs, and the registry
  # daemon on that bus. Ask both buses first, while they both still run.
  local a11y=() session=() pid
  [ -n "$a11y_bus" ] && mapfile -t a11y < <(bus_processes "$a11y_bus")
  [ -n "$session_bus" ] && mapfile -t session < <(bus_processes "$session_bus")
  stop_processes "${a11y[@]:1}" "${session[@]:1}" "${a11y[@]:0:1}" "$bus_pid" "$xvfb_pid"
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
  echo "FAIL [$step]: $*" >&2
  local log
  for log in program xvfb dbus; do
    if [ -s "$tmp/$log.log" ]; then
      echo "  $log output:" >&2
      sed 's/^/    /' "$tmp/$log.log" >&2
    fi
  done
  exit 1
}

note() { echo "[$step] $*"; }

# Nothing from the caller's desktop session may leak in: every bus, setting
# and runtime file is this test's own.
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$tmp/runtime"
export XDG_CONFIG_HOME="$tmp/config"
export XDG_CACHE_HOME="$tmp/cache"
export XDG_DATA_HOME="$tmp/data"
export GSETTINGS_BACKEND=memory  # no dconf service: accessibility is switched on below

# --- The X server ------------------------------------------------------------

# fail prints xvfb.log with the other logs.
start_private_xvfb "$tmp" "$wait_limit" Xvfb -screen 0 1280x800x24 -nolisten tcp -noreset ||
  fail "$xvfb_error"
export DISPLAY=$xvfb_display
note "Xvfb on $DISPLAY"

# --- The session bus and the accessibility bus --------------------------------

step='buses'
dbus-daemon --session --nofork --nopidfile --address="unix:path=$tmp/runtime/bus" \
  --print-address=3 3>"$tmp/bus-address" >"$tmp/dbus.log" 2>&1 &
bus_pid=$!
deadline=$((SECONDS + wait_limit))
until [ -s "$tmp/bus-address" ]; do
  process_alive "$bus_pid" || fail "the session bus did not start"
  [ $SECONDS -lt $deadline ] || fail "the session bus did not report its address within ${wait_limit} s"
  sleep 0.1
done
session_bus=$(head -n 1 "$tmp/bus-address")
export DBUS_SESSION_BUS_ADDRESS=$session_bus
note "session bus $session_bus"

# Switching accessibility on starts at-spi-bus-launcher (org.a11y.Bus, D-Bus
# activated), which opens the accessibility bus.
timeout $wait_limit dbus-send --session --reply-timeout=$((wait_limit * 1000)) --print-reply \
  --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
  fail "could not switch accessibility on through org.a11y.Bus (is at-spi2-core installed?)"
enabled=$(timeout $wait_limit dbus-send --session --print-reply=literal --dest=org.a11y.Bus \
            /org/a11y/bus org.freedesktop.DBus.Properties.Get \
            string:org.a11y.Status string:IsEnabled 2>&1)
[[ $enabled == *"boolean true"* ]] || fail "org.a11y.Status IsEnabled reads '$enabled'"
a11y_bus=$(timeout $wait_limit dbus-send --session --print-reply=literal --dest=org.a11y.Bus \
             /org/a11y/bus org.a11y.Bus.GetAddress 2>&1 | tr -d '[:space:]')
[[ $a11y_bus == unix:* ]] || fail "org.a11y.Bus gave no accessibility bus address: '$a11y_bus'"
note "accessibility bus $a11y_bus"

# --- The program -------------------------------------------------------------

step='start'
asan_options=$(xcb_asan_options)
# The texts checked do not depend on the decimal separator; a fixed locale keeps runs alike.
env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 \
  ASAN_OPTIONS="$asan_options" "$program" >"$tmp/program.log" 2>&1 &
app_pid=$!
note "program started, pid $app_pid"

# --- The checks --------------------------------------------------------------

step='check'
# The checker waits for the program on its own (bounded); timeout only
# guards against a bus that stops answering.
LC_ALL=C.UTF-8 timeout 90 "$python" "$here/check_fields.py" --wait "$wait_limit"
status=$?
[ $status -eq 124 ] && fail "check_fields.py did not finish within 90 s"
process_alive "$app_pid" || fail "the program ended during the checks"
[ $status -eq 0 ] || fail "check_fields.py found the faults above (exit status $status)"
note "passed"
