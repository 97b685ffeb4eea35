# shellcheck shell=bash
# A private D-Bus session bus with the accessibility bus of at-spi2-core on
# it, accessibility switched on: what a screen reader finds on a desktop.
# Shared by the scripts that read the program through AT-SPI (tests/a11y,
# tests/e2e). Sourced after x_session.sh, whose stop_processes it uses.
#
#   start_atspi_session DIR LIMIT: the session bus at DIR/runtime/bus, its
#     output in DIR/dbus.log; waits at most LIMIT seconds for each step.
#     Exports DBUS_SESSION_BUS_ADDRESS; sets bus_pid, session_bus and
#     a11y_bus. Returns 1 with atspi_error saying why when a step failed.
#   stop_atspi_session: stops, by process id, what the buses started on
#     demand (at-spi-bus-launcher, the accessibility bus, the registry
#     daemon), then the session bus itself.

bus_pid=''
session_bus=''
a11y_bus=''

# bus_processes ADDRESS: the bus daemon's process id, then those of its clients.
bus_processes() {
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

# shellcheck disable=SC2034  # atspi_error is for the caller
start_atspi_session() {
  local dir=$1 limit=$2 deadline enabled
  atspi_error=''
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$dir/runtime/bus" \
    --print-address=3 3>"$dir/bus-address" >"$dir/dbus.log" 2>&1 &
  bus_pid=$!
  deadline=$((SECONDS + limit))
  until [ -s "$dir/bus-address" ]; do
    if ! process_alive "$bus_pid"; then
      atspi_error='the session bus did not start'
      return 1
    fi
    if [ $SECONDS -ge $deadline ]; then
      atspi_error="the session bus did not report its address within ${limit} s"
      return 1
    fi
    sleep 0.1
  done
  session_bus=$(head -n 1 "$dir/bus-address")
  export DBUS_SESSION_BUS_ADDRESS=$session_bus

  # Switching accessibility on starts at-spi-bus-launcher (org.a11y.Bus, D-Bus
  # activated), which opens the accessibility bus.
  if ! timeout "$limit" dbus-send --session --reply-timeout=$((limit * 1000)) --print-reply \
         --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
         string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null; then
    atspi_error='could not switch accessibility on through org.a11y.Bus (is at-spi2-core installed?)'
    return 1
  fi
  enabled=$(timeout "$limit" dbus-send --session --print-reply=literal --dest=org.a11y.Bus \
              /org/a11y/bus org.freedesktop.DBus.Properties.Get \
              string:org.a11y.Status string:IsEnabled 2>&1)
  if [[ $enabled != *"boolean true"* ]]; then
    atspi_error="org.a11y.Status IsEnabled reads '$enabled'"
    return 1
  fi
  a11y_bus=$(timeout "$limit" dbus-send --session --print-reply=literal --dest=org.a11y.Bus \
               /org/a11y/bus org.a11y.Bus.GetAddress 2>&1 | tr -d '[:space:]')
  if [[ $a11y_bus != unix:* ]]; then
    atspi_error="org.a11y.Bus gave no accessibility bus address: '$a11y_bus'"
    return 1
  fi
}

stop_atspi_session() {
  # What the buses started on demand is not our child. Ask both buses first,
  # while they both still run.
  local a11y=() session=()
  [ -n "$a11y_bus" ] && mapfile -t a11y < <(bus_processes "$a11y_bus")
  [ -n "$session_bus" ] && mapfile -t session < <(bus_processes "$session_bus")
  stop_processes "${a11y[@]:1}" "${session[@]:1}" "${a11y[@]:0:1}" "$bus_pid"
  bus_pid=''
  session_bus=''
  a11y_bus=''
}
