#!/usr/bin/env bash
# The real program on the small screens of shop-floor panels.
#
#   small_screen_test.sh PROGRAM
#
# For each screen, 800 x 600 and 1024 x 600, at the desktop's own scale and
# with QT_SCALE_FACTOR=2: a private Xvfb of that size, openbox, a private
# D-Bus session with the accessibility bus; the program with Qt's AT-SPI
# bridge on; then tests/a11y/check_screen_fit.py reads the window and the
# chart through AT-SPI and on screenshots: every control inside the screen,
# every text whole, no unpainted block, the arrows drawn, the same pixels
# after minimise and restore, the chart and its buttons inside the screen.
#
# Screenshots are kept in ./e2e_small_screen_shots (the CTest working
# directory), named after the screen: <size>[-scale2]-window.png,
# -restored.png and -chart.png.
set -uo pipefail

readonly wait_limit=20
readonly python=/usr/bin/python3  # Debian's, which holds python3-pyatspi

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../lib/x_test.sh
. "$here/../lib/x_test.sh"
# shellcheck source=../lib/atspi_session.sh
. "$here/../lib/atspi_session.sh"
program=${1:-}
if [ -z "$program" ] || [ ! -x "$program" ]; then
  echo "FAIL: usage: $0 PROGRAM (got '${program}', which is not an executable file)" >&2
  exit 1
fi
require_tools 'scripts/install-deps.sh installs them' Xvfb openbox xdotool xprop import convert \
  dbus-daemon dbus-send timeout /usr/libexec/at-spi-bus-launcher "$python"
"$python" -c 'import pyatspi' 2>/dev/null ||
  fail "this test needs $python with pyatspi (scripts/install-deps.sh installs it)"

keep_shots "$PWD/e2e_small_screen_shots"
stop_services() { stop_atspi_session; }

# check_screen SIZE NAME [VARIABLE=VALUE...]: the program on a SIZE screen,
# with the variables given.
check_screen() {
  local size=$1 name=$2
  shift 2
  begin_x_test e2e_small_screen
  step=$name
  # Nothing from the caller's desktop session may leak in.
  unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS WAYLAND_DISPLAY
  export XDG_RUNTIME_DIR="$tmp/runtime" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache"
  export XDG_DATA_HOME="$tmp/data" GSETTINGS_BACKEND=memory
  start_x_session "$tmp" "$wait_limit" "${size}x24" -noreset
  start_atspi_session "$tmp" "$wait_limit" || fail "$atspi_error"
  env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 HOME="$tmp" \
    ASAN_OPTIONS="$(xcb_asan_options)" "$@" "$program" >"$tmp/program.log" 2>&1 &
  app_pid=$!
  framed_window 'CINTRELLE de CALCUL de PLIAGE' "$wait_limit" >/dev/null ||
    fail "no framed window within ${wait_limit} s"
  sleep 1  # placed by the window manager and painted
  LC_ALL=C.UTF-8 PYTHONDONTWRITEBYTECODE=1 timeout 120 "$python" "$here/../a11y/check_screen_fit.py" \
    --width "${size%x*}" --height "${size#*x}" --shots "$shots" --name "$name" --wait "$wait_limit"
  local status=$?
  [ $status -eq 124 ] && fail "check_screen_fit.py did not finish within 120 s"
  process_alive "$app_pid" || fail "the program ended during the checks"
  [ $status -eq 0 ] || fail "check_screen_fit.py found the faults above (exit status $status)"
  echo "[$step] passed"
  end_x_test
}

check_screen 800x600 800x600
check_screen 800x600 800x600-scale2 QT_SCALE_FACTOR=2
check_screen 1024x600 1024x600
check_screen 1024x600 1024x600-scale2 QT_SCALE_FACTOR=2
echo "PASS; screenshots in $shots"
