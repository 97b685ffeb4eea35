#!/usr/bin/env bash
# End-to-end test of what the window offers beside its boxes, in the real
# program on a real X server (Xvfb and openbox), driven with xdotool:
#
#   commands_test.sh PROGRAM
#
# - at start-up the program has not loaded Qt's print support;
# - a right-click in Re opens its menu; "Matériau", then S355JR, writes Re 355
#   and the force changes;
# - Ctrl+P opens "Abaque de pliage"; its "Imprimer…" opens the print dialog,
#   and only then is print support loaded; printed to a PDF file (the printer
#   Qt offers where there is no other), the page is one A4 landscape page
#   with the chart's figures; Escape closes the chart;
# - with a bad text in Re, Ctrl+P gives the error box and no chart.
#
# Screenshots are kept in ./e2e_commands_shots (the CTest working directory);
# the one that failed a check is named FAILED-<step>.png.
set -uo pipefail
# fail, require_tools, start_x_session, framed_window, window_place, and the
# test's frame: begin_x_test, keep_shots, shot, note, await, report_failure.
# shellcheck source=../lib/x_test.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lib/x_test.sh"

readonly title='CINTRELLE de CALCUL de PLIAGE'
readonly box_title='projet_cintrelle'
readonly chart_title='Abaque de pliage'
readonly print_title='Imprimer : Abaque de pliage'
readonly wait_limit=20

program=${1:-}
if [ -z "$program" ] || [ ! -x "$program" ]; then
  echo "FAIL: usage: $0 PROGRAM (got '${program}', which is not an executable file)" >&2
  exit 1
fi
require_tools 'scripts/install-deps.sh installs them' \
  Xvfb openbox xdotool xwininfo xprop import convert md5sum pdfinfo pdftotext

keep_shots "$PWD/e2e_commands_shots"
begin_x_test e2e_commands

start_x_session "$tmp" "$wait_limit" 1280x800x24 -noreset

visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }
print_support_loaded() { grep -q libQt6PrintSupport "/proc/$app_pid/maps"; }
field_hash() {  # FIELD-LEFT FIELD-TOP WIDTH: the field's pixels on screen
  import -window root -crop "${3}x21+$((client_x + $1))+$((client_y + $2))" +repage -depth 8 rgb:- |
    md5sum | cut -d' ' -f1
}
click_at() { xdotool mousemove --sync $((client_x + $1)) $((client_y + $2)) click "${3:-1}"; }

# --- Start-up -----------------------------------------------------------------

step='start'
env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/runtime" HOME="$tmp" LC_ALL=C.UTF-8 \
  ASAN_OPTIONS="$(xcb_asan_options)" "$program" >"$tmp/program.log" 2>&1 &
app_pid=$!
window=$(framed_window "$title" "$wait_limit") || fail "no window titled '$title'"
read -r client_x client_y _ < <(window_place "$window")
window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
await "the window active" window_active
sleep 0.5
shot 0-start
print_support_loaded && fail "print support is loaded at start-up"
force=$(field_hash 632 56 41)

# --- A material from Re's menu ------------------------------------------------

step='material'
click_at 252 274 3  # yield_strength, right button
menu_open() { xdotool search --onlyvisible --class projet_cintrelle 2>/dev/null | grep -qvx "$window"; }
await "Re's right-click menu" menu_open
sleep 0.3
shot 1-menu
# From the top the menu wraps to its last entries: "Atelier…",
# "Contrôle de charge…", "Développé…", "Abaque de pliage…", "Copier les
# résultats", "Matériau"; S355JR is the third material.
xdotool key Up Up Up Up Up Up Right
sleep 0.3
shot 2-materials
xdotool key Down Down Return
force_changed() { [ "$(field_hash 632 56 41)" != "$force" ]; }
await "the force for Re 355" force_changed
[ -z "$(visible "$box_title")" ] || fail "an error box is open"
shot 3-material-chosen

# --- The chart, and printing --------------------------------------------------

step='chart'
xdotool key ctrl+p
chart=$(framed_window "$chart_title" "$wait_limit") || fail "no window titled '$chart_title'"
sleep 0.5
shot 4-chart
print_support_loaded && fail "print support is loaded before printing"

step='print'
# The first button, "Imprimer…", has the focus.
xdotool key Return
framed_window "$print_title" "$wait_limit" >/dev/null || fail "no print dialog '$print_title'"
sleep 0.5
shot 5-print-dialog
print_support_loaded || fail "the print dialog is open but print support is not loaded"
# Its printer is a PDF file in the home folder.
printed="$tmp/$chart_title.pdf"
xdotool key Return
print_closed() { [ -z "$(visible "$print_title")" ]; }
await "the print dialog closed" print_closed
printed_whole() { [ -s "$printed" ] && pdfinfo "$printed" >/dev/null 2>&1; }
await "the page printed to $printed" printed_whole
pdfinfo "$printed" | grep -q '^Page size: *842 x 595 pts (A4)' || fail "not an A4 landscape page"
pdfinfo "$printed" | grep -q '^Pages: *1$' || fail "more than one page printed"
text=$(pdftotext -layout "$printed" - | tr -s ' ')
for words in 'Re 355 N/mm²' ' 50 36979 27734 ' 'Calculateur de pliage 1.0.0'; do
  [[ $text == *"$words"* ]] || fail "the printed page lacks '$words'"
done
chart_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$chart" ]; }
await "the chart active again" chart_active
xdotool key Escape
chart_closed() { [ -z "$(visible "$chart_title")" ]; }
await "the chart closed" chart_closed

# --- A bad text in Re: the error box, no chart ---------------------------------

step='bad-re'
await "the window active again" window_active
click_at 252 274
xdotool key ctrl+a
xdotool type x
xdotool key ctrl+p
error_box() { [ -n "$(visible "$box_title")" ]; }
await "the error box" error_box
shot 6-error-box
[ -z "$(visible "$chart_title")" ] || fail "a chart opened with a bad text in Re"
xdotool key Return
no_error_box() { [ -z "$(visible "$box_title")" ]; }
await "the error box closed" no_error_box
[ -z "$(visible "$chart_title")" ] || fail "a chart opened after the error box"

step='close'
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
