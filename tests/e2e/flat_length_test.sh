#!/usr/bin/env bash
# End-to-end test of "Développé" in the real program on a real X server
# (Xvfb and openbox), driven with xdotool:
#
#   flat_length_test.sh PROGRAM
#
# - thickness 2 and die 16 typed in the window, then Ctrl+D opens the dialog
#   titled "Développé", beside the window;
# - its rows typed with the keys: 50, Enter, Enter, 100, Insert, 50, then 150
#   in the third dimension; after each step the profile's proportions are
#   checked on a screenshot (outer dimensions to the sharps of square bends:
#   an L of 50 by 50, an L of 100 by 50, a U of 100 by 50, then 150 by 100);
# - Escape closes it, and the window's figures have kept their pixels.
#
# Screenshots are kept in ./e2e_flat_length_shots (the CTest working
# directory); the one that failed a check is named FAILED-<step>.png.
set -uo pipefail
# fail, require_tools, start_x_session, framed_window, window_place, and the
# test's frame: begin_x_test, keep_shots, shot, note, await, report_failure.
# shellcheck source=../lib/x_test.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lib/x_test.sh"

readonly title='CINTRELLE de CALCUL de PLIAGE'
readonly dialog_title='Développé'
readonly box_title='projet_cintrelle'
readonly sheet_colour='rgb(120,144,172)'  # the profile's sheet
readonly wait_limit=20

program=${1:-}
if [ -z "$program" ] || [ ! -x "$program" ]; then
  echo "FAIL: usage: $0 PROGRAM (got '${program}', which is not an executable file)" >&2
  exit 1
fi
require_tools 'scripts/install-deps.sh installs them' \
  Xvfb openbox xdotool xwininfo xprop import convert md5sum

keep_shots "$PWD/e2e_flat_length_shots"
begin_x_test e2e_flat_length

start_x_session "$tmp" "$wait_limit" 1280x800x24 -noreset

visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }
field_hash() {  # LEFT TOP WIDTH: a field of the window, its pixels on screen
  import -window root -crop "${3}x21+$((client_x + $1))+$((client_y + $2))" +repage -depth 8 rgb:- |
    md5sum | cut -d' ' -f1
}
figures() {  # the window's figures that the dialog must leave alone
  echo "$(field_hash 288 32 33) $(field_hash 288 192 33) $(field_hash 632 56 41) $(field_hash 632 104 41)"
}
click_at() { xdotool mousemove --sync $((client_x + $1)) $((client_y + $2)) click "${3:-1}"; }

# The sheet's extent in the dialog, "W H" in pixels; empty when none is drawn.
sheet_size() {
  import -window "$dialog" -depth 8 "$tmp/dialog.png" 2>/dev/null || return 0
  convert "$tmp/dialog.png" -fill black -fuzz 6% +opaque "$sheet_colour" -fill white \
    -opaque "$sheet_colour" -trim -format '%w %h' info: 2>/dev/null
}
# ratio_is RATIO: the sheet drawn with that width to height, within 4 %.
ratio_is() {
  local w h
  read -r w h <<<"$(sheet_size)"
  [ -n "${w:-}" ] && [ "${h:-0}" -gt 10 ] &&
    awk -v w="$w" -v h="$h" -v r="$1" 'BEGIN { q = w / h / r; exit !(q > 0.96 && q < 1.04) }'
}
proportions() {  # for messages
  local w h
  read -r w h <<<"$(sheet_size)"
  echo "sheet drawn ${w:-?} x ${h:-?} pixels"
}
expect_ratio() {  # RATIO SHOT DESCRIPTION
  local deadline=$((SECONDS + wait_limit))
  until ratio_is "$1"; do
    process_alive "$app_pid" || fail "the program ended unexpectedly"
    [ $SECONDS -lt $deadline ] || fail "never saw $3 ($(proportions))"
    sleep 0.2
  done
  note "$3: $(proportions)"
  shot "$2"
}

# --- Start-up, thickness 2 and die 16 -------------------------------------------

step='start'
env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/runtime" HOME="$tmp" LC_ALL=C.UTF-8 \
  ASAN_OPTIONS="$(xcb_asan_options)" "$program" >"$tmp/program.log" 2>&1 &
app_pid=$!
window=$(framed_window "$title" "$wait_limit") || fail "no window titled '$title'"
read -r client_x client_y _ < <(window_place "$window")
window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
await "the window active" window_active
# The thickness's "1" is selected at start.
xdotool type 2
click_at 304 170  # chosen_die
xdotool key ctrl+a
xdotool type 16
sleep 0.5
[ -z "$(visible "$box_title")" ] || fail "an error box is open"
before=$(figures)
shot 0-window

# --- Ctrl+D --------------------------------------------------------------------

step='open'
xdotool key ctrl+d
dialog=$(framed_window "$dialog_title" "$wait_limit") || fail "no window titled '$dialog_title'"
dialog_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$dialog" ]; }
await "the dialog active" dialog_active
[ -n "$(visible "$title")" ] || fail "the window is gone behind the dialog"
expect_ratio 1 1-opened "an L of 50 by 50"

# --- Typing the rows -------------------------------------------------------------

step='rows'
# The first dimension has the focus, its "50" selected; Enter goes on to the
# angle (the window's 90), then to the second dimension, selected.
xdotool type 50
xdotool key Return Return
xdotool type 100
expect_ratio 2 2-second-dimension "an L of 100 by 50"
xdotool key Insert
sleep 0.3
xdotool type 50
expect_ratio 2 3-third-flange "a U of 100 by 50"
# The worked example of the README: 191.9 mm. The dialog alone, to be looked at.
import -window "$dialog" "$shots/developpe-dialog.png" 2>/dev/null
xdotool key shift+Tab shift+Tab shift+Tab Tab Tab Tab  # round the row and back
xdotool key ctrl+a
xdotool type 150
expect_ratio 1.5 4-third-dimension "150 by 100"
[ -z "$(visible "$box_title")" ] || fail "an error box opened while typing the rows"

# --- Escape; the window as it was -------------------------------------------------

step='close'
xdotool key Escape
closed() { [ -z "$(visible "$dialog_title")" ]; }
await "the dialog closed" closed
await "the window active again" window_active
sleep 0.3
[ "$(figures)" = "$before" ] || fail "the window's figures changed"
shot 5-closed

xdotool key alt+F4
deadline=$((SECONDS + wait_limit))
while process_alive "$app_pid"; do
  [ $SECONDS -lt $deadline ] || fail "the program still runs after its window was closed"
  sleep 0.2
done
wait "$app_pid"
status=$?
app_pid=''
[ "$status" -eq 0 ] || fail "the program ended with status $status"
note "all checks passed; screenshots in $shots"
