#!/usr/bin/env bash
# End-to-end test of the real program on a real X server.
#
#   real_window_test.sh PROGRAM
#
# Starts a private Xvfb and an openbox window manager, opens the calculator,
# and drives it like a user with xdotool: types a thickness at start-up,
# types die widths, clicks the thickness spinner's upper arrow, empties the
# die field to get the error box, closes it with Return and closes the
# window with Alt+F4. Results are checked on screenshots: the warning
# colours of the force and deformation-rate fields, computed by hand from
# the bend formulas, and which fields changed their pixels and which kept
# them.
#
# Screenshots of the run are kept in ./e2e_real_window_shots (the CTest
# working directory, in the build tree); the one that failed a check is
# named FAILED-<step>.png.
set -uo pipefail
# fail, require_tools, start_x_session and the test's frame (begin_x_test,
# keep_shots, note, await, report_failure), shared with the other X scripts.
# shellcheck source=../lib/x_test.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lib/x_test.sh"

readonly title='CINTRELLE de CALCUL de PLIAGE'
readonly box_title='projet_cintrelle'  # the application title: the program file's name
readonly purple='#800080'
readonly red='#FF0000'
readonly silver='#C0C0C0'
readonly wait_limit=20  # seconds any awaited state may take before the test gives up

program=${1:-}
if [ -z "$program" ] || [ ! -x "$program" ]; then
  echo "FAIL: usage: $0 PROGRAM (got '${program}', which is not an executable file)" >&2
  exit 1
fi

require_tools 'Debian: xvfb openbox xdotool x11-utils imagemagick; scripts/install-deps.sh installs them' \
  Xvfb openbox xdotool xwininfo xprop import convert md5sum

keep_shots "$PWD/e2e_real_window_shots"
begin_x_test e2e_real_window
current="$tmp/current.ppm"  # quick to write and read back

# --- The X server and the window manager -----------------------------------

start_x_session "$tmp" "$wait_limit" 1280x800x24 -noreset
note "Xvfb on $DISPLAY"

# --- Screen helpers ----------------------------------------------------------

# Client rectangles of the controls the test looks at: left top width height.
declare -A rect=(
  [thickness]='288 32 33 21'
  [bend_angle]='288 64 33 21'
  [recommended_dies]='288 128 81 21'
  [chosen_die]='288 160 33 21'
  [inner_radius]='288 192 33 21'
  [bending_force]='632 56 41 21'
  [deformation_rate]='632 176 41 21'
  [thickness_reduction]='632 200 41 21'
  [thickness_spinner]='360 24 23 41'
)
client_x=0
client_y=0

click_on() {  # FIELD [QUARTER]: a click in the middle of the field, or its QUARTER-th quarter down
  local l t w h
  read -r l t w h <<<"${rect[$1]}"
  xdotool mousemove --sync $((client_x + l + w / 2)) $((client_y + t + h * ${2:-2} / 4)) click 1
}

geometry() {  # FIELD [inset] -> WxH+X+Y on the screen
  local l t w h inset=${2:-0}
  read -r l t w h <<<"${rect[$1]}"
  echo "$((w - 2 * inset))x$((h - 2 * inset))+$((client_x + l + inset))+$((client_y + t + inset))"
}

shoot() { import -window root -depth 8 "$current" || fail "import could not take a screenshot"; }
keep() { convert "$current" "$shots/$1.png"; }

pixels_hash() {  # FIELD: the field's pixels, border included, in the current screenshot
  convert "$current" -crop "$(geometry "$1")" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

colours() {  # FIELD: the colours inside the field's border, one a line
  convert "$current" -crop "$(geometry "$1" 2)" +repage -depth 8 -format %c histogram:info:- |
    grep -o '#[0-9A-F]\{6\}' | sort -u
}

count_of() {  # FIELD COLOUR: how many pixels inside the field's border have that colour
  convert "$current" -crop "$(geometry "$1" 2)" +repage -depth 8 -format %c histogram:info:- |
    awk -v c="$2" 'index($0, c " ") { sub(":", "", $1); n += $1 } END { print n + 0 }'
}

shows() {  # FIELD COLOUR: the field's background has that colour (and not the other warning colour)
  local l t w h inside on other
  read -r l t w h <<<"${rect[$1]}"
  inside=$(((w - 4) * (h - 4)))
  on=$(count_of "$1" "$2")
  if [ "$2" = "$red" ]; then other=$(count_of "$1" "$purple"); else other=$(count_of "$1" "$red"); fi
  [ "$on" -ge $((inside / 2)) ] && [ "$other" -eq 0 ]
}

colour_name() {  # FIELD: what the field's background shows, for messages
  if shows "$1" "$purple"; then echo purple
  elif shows "$1" "$red"; then echo red
  elif shows "$1" "$silver"; then echo silver
  else echo "neither purple, red nor silver"; fi
}

error_boxes() { xdotool search --onlyvisible --name "^${box_title}\$" 2>/dev/null; }

app_alive() {
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended unexpectedly"
}

seen() {  # what the current screenshot shows of the warning fields, for messages
  echo "force $(colour_name bending_force), deformation rate $(colour_name deformation_rate)," \
       "$(error_boxes | wc -l) error box(es)"
}

# await takes screenshots until its command succeeds on one of them; a
# state that never comes fails the test with what the last one showed.
await_look() { shoot; }
await_seen() { echo "; last screenshot: $(seen)"; }

no_error_box() {
  local boxes
  boxes=$(error_boxes)
  [ -z "$boxes" ] || fail "an error box '$box_title' is open"
}

# --- Start-up ----------------------------------------------------------------

step='start'
asan_options=$(xcb_asan_options)
# The checks do not depend on the decimal separator; a fixed locale keeps runs alike.
env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/runtime" LC_ALL=C.UTF-8 ASAN_OPTIONS="$asan_options" \
  "$program" >"$tmp/program.log" 2>&1 &
app_pid=$!

deadline=$((SECONDS + wait_limit))
window=''
while [ -z "$window" ]; do
  app_alive
  [ $SECONDS -lt $deadline ] || fail "no window titled '$title' within ${wait_limit} s"
  sleep 0.2
  window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null)
done
[ "$(wc -l <<<"$window")" -eq 1 ] || fail "more than one window titled '$title': $window"
[ "$(xdotool getwindowname "$window")" = "$title" ] ||
  fail "window title is '$(xdotool getwindowname "$window")'"

window_is_placed() {
  xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='
}
await "the window manager framing the window" window_is_placed
window_is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
await "the new window becoming the active window" window_is_active

read -r client_x client_y client_w client_h frame_left _ frame_top _ < <(window_place "$window")
note "client area ${client_w}x${client_h} at ($client_x,$client_y), frame left $frame_left top $frame_top"
{ [ "$client_w" -eq 834 ] && [ "$client_h" -eq 321 ]; } ||
  fail "client area is ${client_w}x${client_h}, not 834x321"
{ [ $((client_x - frame_left)) -eq 164 ] && [ $((client_y - frame_top)) -eq 112 ]; } ||
  fail "window's outer top-left corner is at ($((client_x - frame_left)),$((client_y - frame_top))), not (164,112)"

# The thickness field has the focus with its text selected: it shows a
# selection colour that the same kind of field without focus does not.
selection_shown() { [ -n "$(comm -23 <(colours thickness) <(colours bend_angle))" ]; }
# Start-up results for thickness 1, die 6: force 9.79 t on purple, rate 33.3 % >= A 33 on red.
start_state() { selection_shown && shows bending_force "$purple" && shows deformation_rate "$red"; }
await "start-up state: thickness selected, force purple, deformation rate red" start_state
keep 0-start
no_error_box
start_ri=$(pixels_hash inner_radius)

# --- 1. Typing a thickness computes nothing by itself ------------------------

step='type-thickness'
# No click: the focus is already in the thickness field and its "1" is
# selected, so typing replaces it by "2".
xdotool type 2
selection_gone() { [ -z "$(comm -23 <(colours thickness) <(colours bend_angle))" ]; }
await "the thickness field without its selection after typing" selection_gone
keep 1-thickness-typed
# Typing recalculates nothing: the figures stay, marked as not belonging to
# the thickness shown, dark on silver.
for field in recommended_dies bending_force deformation_rate thickness_reduction; do
  shows "$field" "$silver" || fail "$field is $(colour_name "$field"), not silver, after typing a thickness"
  [ "$(count_of "$field" '#000000')" -gt 0 ] || fail "$field shows no dark text on its silver"
done
[ "$(pixels_hash inner_radius)" = "$start_ri" ] || fail "the radius changed on typing a thickness"
no_error_box

# --- 2. Die 1: a die outside the table, a force over 50 t --------------------

step='type-die-1'
click_on chosen_die
xdotool key ctrl+a
xdotool type 1
# e 2, V 1: F = 235 x 0.25 x 2 x 2 x 1 / 1 = 235 t >= 50: red. The radius
# keeps "1" (no die 1 in the table): rate 2 / (2 + 2) = 50 % >= 33: red.
await "force red for die 1" shows bending_force "$red"
keep 2-die-1
shows deformation_rate "$red" || fail "deformation rate is $(colour_name deformation_rate), not red, for die 1"
[ "$(pixels_hash inner_radius)" = "$start_ri" ] || fail "the radius changed for die 1, which is not in the table"
no_error_box

# --- 3. Die 10 ---------------------------------------------------------------

step='type-die-10'
xdotool type 0
# e 2, V 10, radius 1.6: F = 23.5 t: purple; rate 2 / 5.2 = 38.5 %: red.
# With any other thickness text than "2" (say "12" or "21") the force would
# stay red.
await "force purple for die 10 with thickness 2" shows bending_force "$purple"
keep 3-die-10
shows deformation_rate "$red" || fail "deformation rate is $(colour_name deformation_rate), not red, for die 10"
[ "$(pixels_hash inner_radius)" != "$start_ri" ] || fail "the radius still shows die 6's for die 10"
no_error_box
die10_ep=$(pixels_hash thickness)
die10_veconseil=$(pixels_hash recommended_dies)
die10_force=$(pixels_hash bending_force)
die10_ri=$(pixels_hash inner_radius)

# --- 4. Thickness spinner, upper arrow ---------------------------------------

step='thickness-up'
click_on thickness_spinner 1
# The arrow steps from the thickness shown, 2: thickness 2.5, recommended
# dies 16 - 20, die 20, radius 3.3, recalculated once.
# F = 235 x 0.25 x 6.25 / 20 = 18.4 t: purple; rate 2.5 / 9.1 = 27.5 %: purple.
await "deformation rate purple after the thickness step" shows deformation_rate "$purple"
keep 4-thickness-up
shows bending_force "$purple" || fail "force is $(colour_name bending_force), not purple, for thickness 1.2"
[ "$(pixels_hash thickness)" != "$die10_ep" ] || fail "the thickness field was not rewritten"
[ "$(pixels_hash recommended_dies)" != "$die10_veconseil" ] || fail "the recommended dies did not change"
[ "$(pixels_hash bending_force)" != "$die10_force" ] || fail "the force text did not change (23 -> 18)"
[ "$(pixels_hash inner_radius)" != "$die10_ri" ] || fail "the radius does not move on to die 20's"
no_error_box
up_force=$(pixels_hash bending_force)
up_ri=$(pixels_hash inner_radius)

# --- 5. An empty die: the error box ------------------------------------------

step='empty-die'
click_on chosen_die
xdotool key ctrl+a
xdotool key BackSpace
one_error_box() { [ "$(error_boxes | wc -l)" -eq 1 ]; }
await "one error box titled '$box_title'" one_error_box
keep 5-error-box
box=$(error_boxes)
[ "$(xdotool getwindowname "$box")" = "$box_title" ] || fail "error box title is '$(xdotool getwindowname "$box")'"
[ "$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null)" = "$window" ] ||
  fail "the main window is gone behind the error box"
box_info=$(xwininfo -id "$box")
note "error box at ($(awk '/Absolute upper-left X:/ { print $4 }' <<<"$box_info")," \
     "$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$box_info")), $(awk '/^ *Width:/ { print $2 }' <<<"$box_info")" \
     "x $(awk '/^ *Height:/ { print $2 }' <<<"$box_info")"

step='close-error-box'
box_is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$box" ]; }
await "the error box becoming the active window" box_is_active
xdotool key Return
# Nothing was written by the failed recalculation: once the box is gone the
# results are those of before, marked silver as no longer belonging to the
# empty die.
results_as_before() {
  [ -z "$(error_boxes)" ] && shows bending_force "$silver" && shows deformation_rate "$silver" &&
    [ "$(pixels_hash inner_radius)" = "$up_ri" ]
}
await "the error box closed and the results kept, marked silver" results_as_before
await "the main window active again after the error box" window_is_active
keep 6-error-box-closed

# --- 6. The window still answers ---------------------------------------------

step='type-die-8'
# No click: after the box the focus is back in the die field, now empty.
xdotool type 8
# e 2.5, V 8, radius 1.3: F = 45.9 t: purple; rate 2.5 / 5.1 = 49 %: red.
await "deformation rate red for die 8 after the error box" shows deformation_rate "$red"
keep 7-die-8
shows bending_force "$purple" || fail "force is $(colour_name bending_force), not purple, for die 8"
[ "$(pixels_hash bending_force)" != "$up_force" ] || fail "the force text did not change (18 -> 45)"
[ "$(pixels_hash inner_radius)" != "$up_ri" ] || fail "the radius did not change to die 8's"
no_error_box

# --- 7. Closing the window ends the program ----------------------------------

step='close'
xdotool key alt+F4
deadline=$((SECONDS + wait_limit))
while kill -0 "$app_pid" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || fail "the program still runs ${wait_limit} s after its window was closed"
  sleep 0.2
done
wait "$app_pid"
status=$?
app_pid=''
[ "$status" -eq 0 ] || fail "the program ended with status $status"

step='done'
note "all checks passed; screenshots in $shots"
