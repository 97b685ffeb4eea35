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
# fail, require_tools, process_alive, start_private_xvfb and the test's frame
# (begin_x_test, note, report_failure), shared with the other X scripts.
# shellcheck source=../lib/x_test.sh
. "$here/../lib/x_test.sh"
# start_atspi_session and stop_atspi_session.
# shellcheck source=../lib/atspi_session.sh
. "$here/../lib/atspi_session.sh"
program=${1:-}
if [ -z "$program" ] || [ ! -x "$program" ]; then
  echo "FAIL: usage: $0 PROGRAM (got '${program}', which is not an executable file)" >&2
  exit 1
fi

readonly tools_hint='Debian: xvfb dbus at-spi2-core python3-pyatspi xdotool; scripts/install-deps.sh installs them'
require_tools "$tools_hint" Xvfb dbus-daemon dbus-send timeout xdotool /usr/libexec/at-spi-bus-launcher \
  "$python"
"$python" -c 'import pyatspi' 2>/dev/null || fail "this test needs $python with pyatspi ($tools_hint)"

begin_x_test a11y_atspi
stop_services() { stop_atspi_session; }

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
start_atspi_session "$tmp" "$wait_limit" || fail "$atspi_error"
note "session bus $session_bus"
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
