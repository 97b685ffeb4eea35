#!/usr/bin/env bash
# End-to-end test of the Windows window under wine, on a private X server.
#
#   win32_window_test.sh [PROGRAM.exe [CONSOLE.com [LINUX_PROGRAM]]]
#
# Without an argument, the Windows build's program is looked for in
# build/windows/ and build/win32/. When there is none, or wine is missing,
# the test is skipped (status 77) and says why. The console program is looked
# for beside it, then in ../console/; the Linux program, whose développé
# dialog the Windows one is held to, in build/release/app/.
#
# Starts Xvfb, openbox and wine in a prefix of its own (the raster fonts of
# Debian's wine copied into it), then drives the window like a user with
# xdotool: types a thickness at start-up, presses Enter, Up, an arrow
# button, undoes and redoes, chooses a material from the right-click menu,
# gets the error box from a bad die and closes it with Enter, opens the
# chart with Ctrl+P, presses every key of the window model's command table
# (listed by list_window_commands.exe), gets the error box for a text of
# 40,000 digits. After each step the window's figures are read back
# through Ctrl+Shift+C from the clipboard (xclip), and the colours of a
# result's box from a screenshot. Le développé opens with Ctrl+D beside a
# window that still takes typing; its "Copier" text and its PDF's text
# (page_text: in the order drawn, Qt's ligatures as letters) are the Linux
# dialog's for the same part, byte for byte; a button that turns
# itself off under the focus leaves Tab, typing and Escape working; a part
# saved (Ctrl+S) and its blank exported through the common dialogs are the
# Linux program's, byte for byte, opened again (Ctrl+O) it gives back its
# rows, and a damaged one is refused; on an 800 x 600 screen a part of other
# tools opened, the help (F1) and "Étalonner…" saved into a new shop, and
# 30 flanges held whole, its rows scrolling. The
# names and descriptions of the window's, the chart's and le développé's
# controls are read as a screen reader reads them (read_accessible_names.exe)
# against tests/a11y/accessible_names.tsv, which the Linux window is held to
# through AT-SPI. In an English session (LANG=en_US.UTF-8), the window, le
# développé and the chart read English, nothing French.
# through AT-SPI. The load check opens with Ctrl+K on a shop in the prefix's
# %APPDATA%, follows the window, and its "Copier" text is the Linux dialog's
# for the same check; the shop's editor opens with Ctrl+Shift+K and saves a
# cell typed in place.
#
# Screenshots are kept in e2e_win32_window_shots beside PROGRAM.exe, in the
# Windows build's tree; the one that failed a check is named FAILED-<step>.png.
set -uo pipefail
# fail, require_tools, start_x_session, framed_window, window_place, and the
# test's frame: begin_x_test, keep_shots, shot, note, report_failure.
# shellcheck source=../lib/x_test.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lib/x_test.sh"

readonly title='CINTRELLE de CALCUL de PLIAGE'
readonly box_title='projet_cintrelle'
readonly chart_title='Abaque de pliage'
readonly purple='#800080'
readonly red='#FF0000'
readonly silver='#C0C0C0'
readonly wait_limit=30
readonly stale_words='périmé : une entrée a changé'

skip() {
  echo "SKIP: $*"
  exit 77
}

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
program=${1:-}
if [ -z "$program" ]; then
  for candidate in "$root/build/windows/projet_cintrelle.exe" "$root/build/win32/projet_cintrelle.exe"; do
    if [ -f "$candidate" ]; then
      program=$candidate
      break
    fi
  done
fi
if [ -z "$program" ] || [ ! -f "$program" ]; then
  skip "no Windows build of the window (build/windows/projet_cintrelle.exe): build it first"
fi
command -v wine >/dev/null 2>&1 || skip "wine is not installed (Debian: wine64)"
# The console program: given, beside the window's, or where the build puts it.
console=${2:-}
if [ -z "$console" ]; then
  for candidate in "$(dirname "$program")/projet_cintrelle.com" \
                   "$(dirname "$program")/../console/projet_cintrelle.com"; do
    if [ -f "$candidate" ]; then
      console=$candidate
      break
    fi
  done
fi
[ -f "$console" ] ||
  fail "no console program (projet_cintrelle.com) beside $program nor in ../console/"
linux_program=${3:-$root/build/release/app/projet_cintrelle}
[ -x "$linux_program" ] ||
  fail "no Linux program at $linux_program, whose développé the Windows one is held to: build it first"
# The test's own Windows tools, built with the test suites.
read_names="$(dirname "$program")/tests/read_accessible_names.exe"
list_commands="$(dirname "$program")/tests/list_window_commands.exe"
for tool in "$read_names" "$list_commands"; do
  [ -f "$tool" ] || fail "no $tool: build it with bash scripts/build-windows.sh --tests"
done
names_file="$root/tests/a11y/accessible_names.tsv"

require_tools 'Debian: xvfb openbox xdotool x11-utils xclip imagemagick poppler-utils' \
  Xvfb openbox xdotool xwininfo xprop xclip import convert pdftotext

keep_shots "$(cd "$(dirname "$program")" && pwd)/e2e_win32_window_shots"
begin_x_test e2e_win32_window
export WINEPREFIX="$tmp/prefix" WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='

# The prefix's own server, and every wine process of it.
stop_services() {
  if [ -d "${WINEPREFIX:-}" ]; then wineserver -k >/dev/null 2>&1 || true; fi
}

export XDG_RUNTIME_DIR="$tmp/runtime"
start_x_session "$tmp" 10 1280x800x24 -br

step='prefix'
wineboot -i >"$tmp/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$tmp/wineboot.log")"
wineserver -w
fonts="$WINEPREFIX/drive_c/windows/Fonts"
mkdir -p "$fonts"
mapfile -t raster < <(find /usr -name '*.fon' -path '*wine*' 2>/dev/null)
[ ${#raster[@]} -gt 0 ] || fail "no raster font of wine's (.fon) under /usr"
cp "${raster[@]}" "$fonts/"

# The window program started from $tmp, its window framed: sets app_pid,
# window and its client area's left, top, width and height.
start_window() {
  (cd "$tmp" && exec wine ./projet_cintrelle.exe) >"$tmp/program.log" 2>&1 &
  app_pid=$!
  window=$(framed_window "$title" "$wait_limit") || fail "the window did not open within $wait_limit s"
  read -r left top width height _ <<<"$(window_place "$window")"
  note "window $window at $left,$top, $width x $height"
}

# Alt+F4, and the program ends.
close_window() {
  local deadline=$((SECONDS + wait_limit))
  xdotool windowactivate --sync "$window" 2>/dev/null
  xdotool key alt+F4
  while process_alive "$app_pid"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end after Alt+F4"
    sleep 0.2
  done
  app_pid=''
}

step='start'
cp "$program" "$tmp/projet_cintrelle.exe"
start_window
if [ "$width" != 834 ] || [ "$height" != 321 ]; then
  fail "client area $width x $height, not 834 x 321"
fi

# A point of the client area, in design pixels.
click_at() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; }

# The colour of the client area's pixel at design x y, as #RRGGBB.
pixel() {
  import -window root "$tmp/current.png" 2>/dev/null
  convert "$tmp/current.png" -crop "1x1+$((left + $1))+$((top + $2))" +repage txt:- |
    grep -o '#[0-9A-F]\{6\}' | head -n 1
}

# What the clipboard holds after KEY (the window's figures as Ctrl+Shift+C
# puts them there, by default).
copied() {
  # xclip holds the emptied clipboard until the program takes it: kept away
  # from this function's output, which would wait for it otherwise. The
  # program is asked only once xclip owns it, so that its copy is the last.
  printf '' | xclip -selection clipboard -i >/dev/null 2>&1
  local deadline=$((SECONDS + 10)) text=x
  while [ -n "$text" ] && [ "$SECONDS" -lt "$deadline" ]; do
    text=$(timeout 5 xclip -selection clipboard -o 2>/dev/null) || text=x
  done
  [ -z "$text" ] || return 1
  xdotool key --clearmodifiers "${1:-ctrl+shift+c}"
  deadline=$((SECONDS + 10))
  while [ "$SECONDS" -lt "$deadline" ]; do
    text=$(timeout 5 xclip -selection clipboard -o 2>/dev/null) && [ -n "$text" ] && {
      printf '%s\n' "$text"
      return 0
    }
    sleep 0.2
  done
  return 1
}

# expect_line WORDS: a line of the copied figures is exactly WORDS (tabs
# between the columns).
expect_line() {
  grep -qxF "$1" <<<"$figures" ||
    fail "no line '$(tr '\t' '|' <<<"$1")' in the copied figures:$(printf '\n%s' "$figures" | tr '\t' '|')"
}

# expect_colour NAME X Y COLOUR: the box's background, away from its text.
expect_colour() {
  local seen
  seen=$(pixel "$2" "$3")
  [ "$seen" = "$4" ] || fail "$1 shows $seen, not $4"
}

# expect_names TITLE: the controls of the window titled TITLE read, through
# AccessibleObjectFromWindow, the names and descriptions of names_file.
expect_names() {
  local seen expected
  seen=$(wine "$read_names" "$1" "$wait_limit" 2>/dev/null) ||
    fail "the controls of '$1' cannot be read as a screen reader reads them: $seen"
  expected=$(awk -v section="[$1]" '/^#/ || $0 == "" { next }
    /^\[.*\]$/ { inside = ($0 == section); next } inside' "$names_file")
  [ "$seen" = "$expected" ] ||
    fail "'$1' reads otherwise to a screen reader than on Linux ($names_file):
$(diff <(printf '%s\n' "$expected") <(printf '%s\n' "$seen") | tr '\t' '|')"
}

# Waits until no window titled $1 is visible, or fails.
wait_gone() {
  local deadline=$((SECONDS + wait_limit))
  while xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || fail "'$1' still open after $wait_limit s"
    sleep 0.2
  done
}

# Clicks the OK button of every error box shown, at the foot of its middle,
# until none is left.
close_boxes_with_the_mouse() {
  local box x y w h deadline=$((SECONDS + wait_limit))
  while box=$(xdotool search --onlyvisible --name "^${box_title}\$" 2>/dev/null | head -n 1) &&
        [ -n "$box" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "error boxes still open after $wait_limit s"
    read -r x y w h _ <<<"$(window_place "$box")"
    xdotool mousemove "$((x + w / 2))" "$((y + h - 20))" click 1
    sleep 0.5
  done
}

# The part both dialogs are given: the window's thickness 2 and die 16, then
# 50, Enter, the window's angle kept, Enter, 100, Insert for a third flange
# of 50; the focus is then in the third dimension on both platforms.
readonly flat_title='Développé'
type_the_worked_example() {
  xdotool type --delay 60 '50'
  xdotool key Return Return
  xdotool type --delay 60 '100'
  xdotool key Insert
  sleep 0.5
}

# copied_by KEY...: what the program puts on the clipboard when it is sent
# these keys, into $copied (xclip's emptied clipboard first, as copied does).
copied="$tmp/copied.txt"
copied_by() {
  printf '' | xclip -selection clipboard -i >/dev/null 2>&1
  local deadline=$((SECONDS + 10)) text=x
  while [ -n "$text" ] && [ "$SECONDS" -lt "$deadline" ]; do
    text=$(timeout 5 xclip -selection clipboard -o 2>/dev/null) || text=x
  done
  [ -z "$text" ] || return 1
  xdotool key --clearmodifiers "$@"
  deadline=$((SECONDS + 10))
  while [ "$SECONDS" -lt "$deadline" ]; do
    timeout 5 xclip -selection clipboard -o >"$copied" 2>/dev/null && [ -s "$copied" ] && return 0
    sleep 0.2
  done
  return 1
}

# in_file_dialog TITLE TYPED KEY...: the keys open the file dialog titled
# TITLE, and TYPED is typed into it as the file's name, then Enter.
in_file_dialog() {
  local dialog_title=$1 typed=$2
  shift 2
  xdotool key "$@"
  framed_window "$dialog_title" "$wait_limit" >/dev/null || fail "no file dialog '$dialog_title'"
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 30 "$typed"
  xdotool key Return
}

# save_pdf_by TITLE TYPED FILE KEY...: the keys open the save dialog titled
# TITLE, TYPED is typed into it as the file's name, and FILE is written.
save_pdf_by() {
  local save_title=$1 typed=$2 file=$3 deadline
  shift 3
  in_file_dialog "$save_title" "$typed" "$@"
  deadline=$((SECONDS + wait_limit))
  until [ -s "$file" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no PDF written to $file"
    sleep 0.2
  done
  wait_gone "$save_title"
  sleep 0.5
}

# --- Whole texts -------------------------------------------------------------
# The design's captions that have a control beside them: name, left, top and
# the left of that control (window/design.cpp). Each ends at least two pixels
# before it, as the design's widest one does.
readonly captions=(
  'label1 199 37 288' 'Label3 199 69 288' 'Label4 199 101 288' 'Label28 199 133 288'
  'Label29 199 165 288' 'Label33 199 197 288' 'Label17 327 37 360' 'Label30 327 165 352'
  'Label5 487 61 632' 'Label6 487 85 632' 'Label7 487 109 632' 'Label8 487 133 632'
  'Label21 487 157 632' 'Label10 487 181 632' 'Label34 487 205 632' 'Label22 207 269 232'
  'Label24 279 269 343' 'Label23 343 269 368'
)
# The edit boxes in tab order: name, left, top, width, height.
readonly edit_boxes=(
  'ed_ep 288 32 33 21' 'ed_angle_pli 288 64 33 21' 'Ed_long 288 96 41 21'
  'Ed_force 632 56 41 21' 'Ed_bord_mini 632 80 41 21' 'Ed_dl 632 104 41 21'
  'Ed_p 632 128 41 21' 'Ed_tdef 632 176 41 21' 'Ed_cor 632 152 41 21' 'Ed_re 232 264 41 21'
  'Ed_apcent 368 264 41 21' 'Ed_veconseil 288 128 81 21' 'ed_ve 288 160 33 21'
  'Ed_ri 288 192 33 21' 'Ed_redux 632 200 41 21'
)
factor=1

# The window's scale, to a thousandth, from its client area.
find_factor() {
  factor=$(awk -v w="$width" -v h="$height" 'BEGIN {
    for (k = 300; k <= 3000; ++k) {
      if (int(834 * k / 1000 + 0.5) == w && int(321 * k / 1000 + 0.5) == h) { print k / 1000; exit }
    }
    print 0 }')
  [ "$factor" != 0 ] || fail "no scale lays the design out at $width x $height"
}

# Design pixels at the window's scale, rounded as the window rounds them.
at() { awk -v v="$1" -v f="$factor" 'BEGIN { printf "%d", int(v * f + 0.5) }'; }

# The pixels of the client area's rectangle X Y W H (window pixels) in SHOT.
crop() {
  convert "$1" -crop "${4}x${5}+$((left + $2))+$((top + $3))" +repage txt:- | grep -v '^#' |
    awk '{ print $3 }'
}

# captions_whole SHOT: the two columns before the control beside each
# caption show the panel's gray alone, on every row of the caption.
captions_whole() {
  local entry name x y next column colours
  for entry in "${captions[@]}"; do
    read -r name x y next <<<"$entry"
    column=$(($(at "$next") - 2))
    colours=$(crop "$1" "$column" "$(at "$y")" 2 "$(at 13)" | sort -u | tr '\n' ' ')
    [ "$colours" = '#808080 ' ] ||
      fail "the caption $name runs into the control beside it (columns $column and $((column + 1)): $colours)"
  done
}

# box_whole NAME X Y W H: with the focus in the box, its text shows the same
# pixels from its start (Home) as from its end (End), the focus gone: it is
# not scrolled, so it shows whole.
box_whole() {
  local inner_x inner_y inner_w inner_h
  inner_x=$(($(at "$2") + 2))
  inner_y=$(($(at "$3") + 2))
  inner_w=$(($(at $(($2 + $4))) - $(at "$2") - 4))
  inner_h=$(($(at $(($3 + $5))) - $(at "$3") - 4))
  xdotool key Home Tab
  sleep 0.2
  import -window root "$tmp/from-start.png"
  xdotool key shift+Tab End Tab
  sleep 0.2
  import -window root "$tmp/from-end.png"
  cmp -s <(crop "$tmp/from-start.png" "$inner_x" "$inner_y" "$inner_w" "$inner_h") \
         <(crop "$tmp/from-end.png" "$inner_x" "$inner_y" "$inner_w" "$inner_h") ||
    fail "the box $1 does not show its text whole: it scrolls to its end"
}

# every_text_whole: every caption, and every box's figure from the first box
# on, the focus going round them once with Tab.
every_text_whole() {
  local entry name x y w h
  # Away from every hint: the picture's logo has none.
  xdotool mousemove --window "$window" 100 20
  import -window root "$tmp/captions.png"
  captions_whole "$tmp/captions.png"
  for entry in "${edit_boxes[@]}"; do
    read -r name x y w h <<<"$entry"
    box_whole "$name" "$x" "$y" "$w" "$h"
  done
}

# Where the force and deformation-rate boxes are coloured (design pixels).
readonly force_x=670 force_y=66 rate_x=670 rate_y=186

step='at-start'
sleep 1
shot at-start
figures=$(copied) || fail "Ctrl+Shift+C put nothing on the clipboard"
expect_line $'Epaisseur\t1\tmm'
expect_line $'Vé choisi\t6\tmm'
expect_line $'Vés recommandés\t6 - 8\tmm'
expect_line $'FORCE de PLIAGE\t9\tTonnes'
expect_line $'Taux de déformation\t33\t%\tFond rouge : taux de déformation égal ou supérieur à A%.'
expect_colour 'the force' "$force_x" "$force_y" "$purple"
expect_colour 'the deformation rate' "$rate_x" "$rate_y" "$red"

step='accessible-names'
expect_names "$title"

step='whole-texts'
every_text_whole

step='typing'
# The thickness box has the focus, its text selected.
xdotool type --delay 60 '2'
sleep 0.5
figures=$(copied) || fail "nothing copied"
expect_line $'Epaisseur\t2\tmm'
expect_line $'FORCE de PLIAGE\t9\tTonnes\t'"$stale_words"' depuis le calcul (Entrée pour recalculer)'
expect_colour 'the stale force' "$force_x" "$force_y" "$silver"
shot typing

step='enter'
xdotool key Return
sleep 0.5
figures=$(copied) || fail "nothing copied"
grep -q "$stale_words" <<<"$figures" && fail "a figure is still marked stale after Enter"
expect_line $'Vé choisi\t6\tmm'
expect_line $'Vés recommandés\t12 - 16\tmm'
expect_colour 'the force' "$force_x" "$force_y" "$purple"

step='up-key'
xdotool key Up
sleep 0.5
figures=$(copied) || fail "nothing copied"
expect_line $'Epaisseur\t2.5\tmm'
expect_line $'Vé choisi\t20\tmm'
grep -q "$stale_words" <<<"$figures" && fail "a figure is stale after the thickness arrow"

step='arrow-button'
# The die's arrows: the right half of die_spinner (352,160 23x25).
click_at 369 172
sleep 0.5
figures=$(copied) || fail "nothing copied"
expect_line $'Vé choisi\t25\tmm'
shot arrows

step='tab-order'
# From the thickness, Tab goes to the angle, its text selected.
click_at 300 42
xdotool key Tab
xdotool type --delay 60 '45'
sleep 0.3
figures=$(copied) || fail "nothing copied"
expect_line $'Angle du pli\t45\td°'
expect_line $'Epaisseur\t2.5\tmm'

step='undo-redo'
click_at 300 106  # the bent length
xdotool key ctrl+a
xdotool type --delay 60 '1500'
sleep 0.3
xdotool key ctrl+z
sleep 0.3
figures=$(copied) || fail "nothing copied"
expect_line $'Longueur pliée\t150\tmm'
xdotool key ctrl+y
sleep 0.3
figures=$(copied) || fail "nothing copied"
expect_line $'Longueur pliée\t1500\tmm'

step='materials'
click_at 250 274 3  # the Re box's menu
sleep 0.7
shot menu
# From the bottom: "Atelier…", "Contrôle de charge…", "Développé…",
# "Abaque de pliage…", "Copier les résultats", "Matériau"; into it, the
# third material.
xdotool key Up Up Up Up Up Up Right
sleep 0.5
xdotool key Down Down
sleep 0.3
shot materials
xdotool key Return
sleep 0.5
figures=$(copied) || fail "nothing copied"
expect_line $'Re\t355\tN/mm²'
expect_line $'A%\t20\t%'

step='error-box'
click_at 300 170  # the chosen die
xdotool key ctrl+a
xdotool type --delay 60 'x'
box=$(framed_window "$box_title" "$wait_limit") || fail "no error box for the die 'x'"
shot error-box
xdotool key Return
wait_gone "$box_title"
note "error box $box closed with Enter"
figures=$(copied) || fail "nothing copied after the error box"
expect_line $'Vé choisi\tx\tmm'

step='held-arrow'
# A bad angle, then the die's arrow held down: one error box, and the arrow
# let go with it.
click_at 300 74
xdotool key ctrl+a
xdotool type --delay 60 'x'
xdotool mousemove --window "$window" 369 172 mousedown 1
sleep 2
xdotool mouseup 1
sleep 0.5
boxes=$(xdotool search --onlyvisible --name "^${box_title}\$" 2>/dev/null | wc -l)
[ "$boxes" = 1 ] || fail "$boxes error boxes for one held arrow, not 1"
xdotool key Return
wait_gone "$box_title"
sleep 1
boxes=$(xdotool search --onlyvisible --name "^${box_title}\$" 2>/dev/null | wc -l)
[ "$boxes" = 0 ] || fail "the held arrow went on pressing after its error box"
click_at 300 74
xdotool key ctrl+a
xdotool type --delay 60 '90'

# After a box closed with the mouse, whatever raised it (an arrow, a key,
# Enter), the next click goes where it is made: into the bent length, where a
# 5 typed runs the recalculation, whose box for the unreadable Re says that
# the 5 went there.
readonly bad_re='23a'
click_at 250 274
xdotool key ctrl+a
xdotool type --delay 60 "$bad_re"
for raiser in arrow key enter; do
  step="click-after-$raiser-box"
  case $raiser in
    arrow) click_at 371 34 ;;  # the thickness's upper arrow (360,24 23x41)
    key) click_at 300 42 && xdotool key Up ;;
    enter) click_at 300 74 && xdotool key Return ;;
  esac
  framed_window "$box_title" "$wait_limit" >/dev/null || fail "no error box from the $raiser"
  close_boxes_with_the_mouse
  click_at 300 106
  xdotool key ctrl+a
  xdotool type --delay 60 '5'
  framed_window "$box_title" 5 >/dev/null ||
    fail "the click after the box missed the bent length: $(copied | grep -E '^(Re|Longueur)' | tr '\t\n' '| ')"
  close_boxes_with_the_mouse
  figures=$(copied) || fail "nothing copied"
  expect_line $'Longueur pliée\t5\tmm'
  expect_line $'Re\t'"$bad_re"$'\tN/mm²'
done
step='click-after-boxes'
# The other arrows answer the mouse too.
click_at 250 274
xdotool key ctrl+a
xdotool type --delay 60 '355'
click_at 300 170
xdotool key ctrl+a
xdotool type --delay 60 '20'
click_at 369 172
sleep 0.5
figures=$(copied) || fail "nothing copied"
expect_line $'Vé choisi\t25\tmm'
click_at 300 106
xdotool key ctrl+a
xdotool type --delay 60 '1500'

step='chart'
click_at 300 170
xdotool key ctrl+a
xdotool type --delay 60 '25'
sleep 0.3
xdotool key ctrl+p
chart=$(framed_window "$chart_title" "$wait_limit") || fail "Ctrl+P opened no chart"
sleep 0.5
shot chart
expect_names "$chart_title"

step='pdf'
# The choice of the force has the focus; its material and Rm are off until
# Rm is chosen: "Imprimer…", then "Enregistrer en PDF…".
save_pdf_by "Enregistrer l'abaque en PDF" "Z:${tmp//\//\\}\\abaque.pdf" "$tmp/abaque.pdf" \
  Tab Tab space
head -c 8 "$tmp/abaque.pdf" | grep -q '^%PDF-1' || fail "abaque.pdf is no PDF"
if command -v pdftotext >/dev/null 2>&1; then
  page=$(pdftotext -layout "$tmp/abaque.pdf" -) || fail "pdftotext cannot read abaque.pdf"
  for words in 'Abaque de pliage : force de pliage en tonnes' 'Re 355 N/mm²' 'A% 20 %' 'Angle du pli 90 d°'; do
    grep -qF "$words" <<<"$page" || fail "the PDF does not say '$words'"
  done
else
  note "pdftotext missing: the PDF's text is not read back"
fi
xdotool key Escape
wait_gone "$chart_title"
note "chart $chart closed"

step='chart-rm'
# The force from Rm: chosen with the keys, Rm 750 typed, and the page's
# foot says so.
xdotool key ctrl+p
framed_window "$chart_title" "$wait_limit" >/dev/null || fail "Ctrl+P opened no chart again"
sleep 0.5
xdotool key Down Tab Tab
xdotool type --delay 60 '750'
sleep 0.5
shot chart-rm
save_pdf_by "Enregistrer l'abaque en PDF" "Z:${tmp//\//\\}\\abaque-rm.pdf" "$tmp/abaque-rm.pdf" \
  Tab Tab space
if command -v pdftotext >/dev/null 2>&1; then
  pdftotext "$tmp/abaque-rm.pdf" - | tr '\n' ' ' | grep -qF 'traction Rm = 750 N/mm²' ||
    fail "the page's foot does not say Rm 750: $(pdftotext "$tmp/abaque-rm.pdf" - | tail -n 5)"
fi
xdotool key Escape
wait_gone "$chart_title"

step='flat-length'
click_at 300 170 3
sleep 0.5
xdotool key Up Up Up Return  # after it: "Contrôle de charge…", "Atelier…"
flat=$(framed_window 'Développé' "$wait_limit") || fail "no flat length dialog"
# Cote 1, angle 1 (90), cote 2, angle 2 (90), cote 3.
xdotool type --delay 60 '50'
xdotool key Tab Tab
xdotool type --delay 60 '100'
xdotool key Tab Tab
xdotool type --delay 60 '50'
sleep 0.5
shot flat-length
xdotool key Escape
wait_gone 'Développé'
note "flat length $flat closed"

# --- Le développé beside the window ---------------------------------------------

step='flat-length-worked-example'
# The window's inputs as Linux starts with them (Re 235, A% 33), thickness 2
# and die 16; Ctrl+D, and the worked example typed in the rows.
click_at 250 274
xdotool key ctrl+a
xdotool type --delay 60 '235'
click_at 390 274  # A%
xdotool key ctrl+a
xdotool type --delay 60 '33'
click_at 300 42
xdotool key ctrl+a
xdotool type --delay 60 '2'
click_at 300 170
xdotool key ctrl+a
xdotool type --delay 60 '16'
xdotool key ctrl+d
flat=$(framed_window "$flat_title" "$wait_limit") || fail "Ctrl+D opened no développé"
sleep 0.5
type_the_worked_example
shot flat-length-worked-example
copied_by Tab Tab Tab space || fail "the dialog's Copier put nothing on the clipboard"
grep -qxF $'Développé\t191.9\tmm' "$copied" || fail "Copier gave: $(tr '\t\n' '| ' <"$copied")"
cp "$copied" "$tmp/windows-copy.txt"
save_pdf_by 'Enregistrer le développé en PDF' "Z:${tmp//\//\\}\\windows.pdf" "$tmp/windows.pdf" \
  Tab Tab space
page_text "$tmp/windows.pdf" >"$tmp/windows-pdf.txt" || fail "pdftotext cannot read windows.pdf"

step='flat-length-beside'
# The window takes typing with the dialog open, and the dialog follows it:
# the die typed in the window, not entered. The dialog stands over the
# window's middle, as on Linux: the window, activated, gives the focus back
# to the die's box, where Ctrl+D was pressed.
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool key ctrl+a
xdotool type --delay 60 '25'
sleep 0.3
figures=$(copied) || fail "nothing copied from the window"
expect_line $'Vé choisi\t25\tmm'
[ -n "$(xdotool search --onlyvisible --name "^${flat_title}\$" 2>/dev/null)" ] ||
  fail "the dialog closed when the window was typed in"
expected=$("$linux_program" developpe --epaisseur 2 --ve 25 --cotes 50,100,50 --angles 90,90 |
  awk '/^Développé/ { print $2 }')
xdotool windowactivate --sync "$flat" 2>/dev/null
sleep 0.3
# The focus came back to "Enregistrer en PDF…": "Imprimer…", then "Copier".
copied_by shift+Tab shift+Tab space || fail "nothing copied from the dialog"
grep -qxF $'Développé\t'"$expected"$'\tmm' "$copied" ||
  fail "the dialog did not follow the die: $(tr '\t\n' '| ' <"$copied"), not $expected"

step='flat-length-rows'
# "Supprimer la cote" pressed down to two flanges turns itself off: the focus
# goes to a dimension, which takes typing, and Tab and Escape still work.
xdotool key shift+Tab space
sleep 0.3
xdotool type --delay 60 '70'
shot flat-length-two-flanges
# From the last dimension: "Ajouter une cote", then "Copier" ("Supprimer la
# cote" is off).
copied_by Tab Tab space || fail "nothing copied with two flanges"
[ "$(grep -c '^Cote ' "$copied")" = 2 ] || fail "not two flanges: $(tr '\t\n' '| ' <"$copied")"
grep -qxF $'Cote 2\t70\tmm' "$copied" || fail "the 70 typed went elsewhere: $(tr '\t\n' '| ' <"$copied")"
# Ctrl++ and Insert add after the flange being edited, Ctrl+- takes it away.
xdotool key shift+Tab shift+Tab
xdotool key ctrl+plus Insert ctrl+minus
sleep 0.3
copied_by Tab Tab Tab space || fail "nothing copied after the keys"
[ "$(grep -c '^Cote ' "$copied")" = 3 ] || fail "not three flanges: $(tr '\t\n' '| ' <"$copied")"
xdotool key Escape
wait_gone "$flat_title"
deadline=$((SECONDS + wait_limit))
until [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the window is not active again"
  sleep 0.2
done
# Asked again: as new. From the first dimension: the bend's angle and
# direction, the second dimension, "Ajouter une cote", then "Copier".
xdotool key ctrl+d
flat=$(framed_window "$flat_title" "$wait_limit") || fail "Ctrl+D opened no développé again"
sleep 0.5
copied_by Tab Tab Tab Tab Tab space || fail "nothing copied from the new dialog"
[ "$(grep -c '^Cote ' "$copied")" = 2 ] || fail "not opened as new: $(tr '\t\n' '| ' <"$copied")"
xdotool key Escape
wait_gone "$flat_title"

step='flat-length-part'
# The part saved with Ctrl+S through the common dialog is the Linux
# program's `developpe --format piece` for the same part, byte for byte;
# opened again with Ctrl+O over a part changed meanwhile, it gives back the
# same rows; its blank exported is the Linux program's `developpe --format
# dxf` on the window's bent length; a damaged part is refused with its
# reason and changes nothing. The window holds a thickness of 2 and a die of
# 25.
figures=$(copied) || fail "nothing copied from the window"
bent_length=$(awk -F'\t' '$1 == "Longueur pliée" { print $2 }' <<<"$figures")
xdotool key ctrl+d
flat=$(framed_window "$flat_title" "$wait_limit") || fail "Ctrl+D opened no développé"
sleep 0.5
# From the first dimension back to the reference, over "Enregistrer la
# pièce…", "Ouvrir une pièce…", "Étalonner…" and the material; then on
# to the first dimension again.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
xdotool type --delay 60 'U1'
xdotool key Tab Tab Tab Tab Tab
type_the_worked_example
copied_by Tab Tab Tab space || fail "nothing copied from the part typed"
cp "$copied" "$tmp/typed-copy.txt"
windows_part="Z:${tmp//\//\\}"  # the test's folder as wine names it
readonly part_options=(--epaisseur 2 --ve 25 --cotes '50,100,50' --angles '90,90' --reference U1)
save_pdf_by 'Enregistrer la pièce' "$windows_part\\u1" "$tmp/u1.json" ctrl+s
"$linux_program" developpe "${part_options[@]}" --format piece >"$tmp/linux-u1.json" ||
  fail "the Linux program wrote no part"
cmp -s "$tmp/linux-u1.json" "$tmp/u1.json" ||
  fail "the part saved is not Linux's: $(diff "$tmp/linux-u1.json" "$tmp/u1.json")"
# A flange taken away, then the part opened again: its three flanges back.
xdotool key ctrl+minus
sleep 0.3
in_file_dialog 'Ouvrir une pièce' "$windows_part\\u1.json" ctrl+o
wait_gone 'Ouvrir une pièce'
sleep 0.5
# From the first dimension, where the part opened puts the focus: the rows,
# "Ajouter une cote", "Supprimer la cote", then "Copier".
copied_by Tab Tab Tab Tab Tab Tab Tab Tab Tab space || fail "nothing copied from the part opened"
cmp -s "$tmp/typed-copy.txt" "$copied" ||
  fail "the part opened is not the part saved: $(diff "$tmp/typed-copy.txt" "$copied")"
# "Imprimer…", "Enregistrer en PDF…", then "Exporter le flan (DXF)…".
save_pdf_by 'Exporter le flan en DXF' "$windows_part\\u1" "$tmp/u1.dxf" Tab Tab Tab space
"$linux_program" developpe "${part_options[@]}" --longueur "$bent_length" --format dxf \
  >"$tmp/linux-u1.dxf" ||
  fail "the Linux program wrote no blank"
cmp -s "$tmp/linux-u1.dxf" "$tmp/u1.dxf" ||
  fail "the blank exported is not Linux's: $(diff "$tmp/linux-u1.dxf" "$tmp/u1.dxf" | head -n 20)"
note "the part saved and its blank are Linux's, byte for byte"
# A part cut short: refused with its reason, and the rows as they were.
printf '{"type": "piece", "version": 1, "cotes": [' >"$tmp/damaged.json"
in_file_dialog 'Ouvrir une pièce' "$windows_part\\damaged.json" ctrl+o
wait_gone 'Ouvrir une pièce'
sleep 1
shot flat-length-damaged-part
refusal=$(wine "$read_names" --texts "$flat_title" "$wait_limit" 2>&1 | tr -d '\r')
grep -qF 'damaged.json » refusée : JSON mal formé' <<<"$refusal" ||
  fail "no refusal of the damaged part in the box on top: $(head -c 300 <<<"$refusal")"
xdotool key Return
sleep 0.5
[ "$(xdotool search --onlyvisible --name "^${flat_title}\$" 2>/dev/null | wc -l)" = 1 ] ||
  fail "the refusal's box is still open"
# The focus back where it was, on "Exporter le flan (DXF)…": "Enregistrer en
# PDF…", "Imprimer…", then "Copier".
copied_by shift+Tab shift+Tab shift+Tab space || fail "nothing copied after the refusal"
cmp -s "$tmp/typed-copy.txt" "$copied" ||
  fail "the damaged part changed the dialog: $(diff "$tmp/typed-copy.txt" "$copied")"
xdotool key Escape
wait_gone "$flat_title"

# --- The load check and the shop's editor ----------------------------------------

# The shop where each program looks for it: the prefix's %APPDATA% here, the
# Linux program's XDG_CONFIG_HOME below.
write_shop() {
  mkdir -p "$1"
  cat >"$1/atelier.json" <<'JSON'
{
  "version": 1,
  "presses": [{"nom": "PPE 100", "capacite": 100, "longueur_utile": 3100, "marge": 20}],
  "matrices": [{"nom": "V16 88°", "ve": 16, "angle": 88, "charge": 60},
               {"nom": "V12", "ve": 12, "angle": 88, "charge": 50}],
  "poincons": [{"nom": "P88", "rayon": 0.8, "angle": 88, "charge": 100}]
}
JSON
}
# The check typed in the dialog with the focus in the press's list: the
# first press, Rm 750, then "Copier".
type_the_check() {
  xdotool key Down Tab Tab Tab Tab
  xdotool type --delay 60 '750'
  copied_by Tab space
}
readonly check_title='Contrôle de charge'
readonly shop_title='Atelier'
appdata=$(find "$WINEPREFIX/drive_c/users" -mindepth 3 -maxdepth 3 -type d -name Roaming | head -n 1)
[ -n "$appdata" ] || fail "no AppData\\Roaming in the prefix"
windows_shop="$appdata/Calculateur de pliage"
write_shop "$windows_shop"

step='command-keys'
# Every key of the window model's command table, from the Re box: each
# command's effect on the box, the clipboard or the window.
commands_list=$(wine "$list_commands" 2>"$tmp/list.err" | tr -d '\r')
[ -n "$commands_list" ] || fail "list_window_commands.exe listed no command: $(cat "$tmp/list.err")"
# Re holds $1, typed over its text, the caret at its end.
set_re() {
  click_at 250 274
  xdotool key Home shift+End
  xdotool type --delay 60 "$1"
}
while IFS=$'\t' read -r name key; do
  step="command-keys-$name-$key"
  case $name in
    undo)
      set_re 355 && xdotool type --delay 60 '0' && xdotool key "$key"
      figures=$(copied) || fail "nothing copied"
      expect_line $'Re\t355\tN/mm²' ;;
    redo)
      set_re 355 && xdotool type --delay 60 '0' && xdotool key ctrl+z "$key"
      figures=$(copied) || fail "nothing copied"
      expect_line $'Re\t3550\tN/mm²' ;;
    cut)
      set_re 355 && xdotool key Home shift+End
      [ "$(copied "$key")" = 355 ] || fail "$key put nothing of Re on the clipboard"
      figures=$(copied) || fail "nothing copied"
      expect_line $'Re\t\tN/mm²' ;;
    copy)
      set_re 355 && xdotool key Home shift+End
      [ "$(copied "$key")" = 355 ] || fail "$key put nothing of Re on the clipboard"
      figures=$(copied) || fail "nothing copied"
      expect_line $'Re\t355\tN/mm²' ;;
    paste)
      set_re 355 && xdotool key Home shift+End
      printf 300 | xclip -selection clipboard -i >/dev/null 2>&1
      sleep 0.3
      xdotool key "$key"
      figures=$(copied) || fail "nothing copied"
      expect_line $'Re\t300\tN/mm²' ;;
    select-all)
      set_re 355 && xdotool key "$key" && xdotool type --delay 60 '4'
      figures=$(copied) || fail "nothing copied"
      expect_line $'Re\t4\tN/mm²' ;;
    copy-results)
      figures=$(copied "$key") || fail "$key put nothing on the clipboard"
      expect_line $'Vé choisi\t25\tmm' ;;
    chart)
      xdotool key "$key"
      framed_window "$chart_title" "$wait_limit" >/dev/null || fail "$key opened no chart"
      xdotool key Escape
      wait_gone "$chart_title" ;;
    flat-length)
      xdotool key "$key"
      framed_window 'Développé' "$wait_limit" >/dev/null || fail "$key opened no flat length dialog"
      xdotool key Escape
      wait_gone 'Développé' ;;
    load-check)
      xdotool key "$key"
      framed_window "$check_title" "$wait_limit" >/dev/null || fail "$key opened no load check"
      xdotool key Escape
      wait_gone "$check_title" ;;
    shop)
      xdotool key "$key"
      framed_window "$shop_title" "$wait_limit" >/dev/null || fail "$key opened no shop's editor"
      xdotool key Escape
      wait_gone "$shop_title" ;;
    *)
      fail "no check for the command $name of the table ($key)" ;;
  esac
  note "$key: $name"
done <<<"$commands_list"
set_re 355

step='long-error-text'
# 40,000 digits pasted into the die: the box cuts them in its middle, stays
# within the screen, and shows nothing its font cannot (the raster fonts'
# message face draws an isolate as an empty box).
head -c 40000 /dev/zero | tr '\0' 9 | xclip -selection clipboard -i >/dev/null 2>&1
click_at 300 170
xdotool key ctrl+a ctrl+v
box=$(framed_window "$box_title" "$wait_limit") || fail "no error box for 40,000 digits"
sleep 0.5
shot long-error-text
read -r box_x box_y box_w box_h frame_l frame_r frame_t frame_b _ <<<"$(window_place "$box")"
if [ $((box_x - frame_l)) -lt 0 ] || [ $((box_y - frame_t)) -lt 0 ] ||
   [ $((box_x + box_w + frame_r)) -gt 1280 ] || [ $((box_y + box_h + frame_b)) -gt 800 ]; then
  fail "the error box runs off the 1280 x 800 screen: $box_w x $box_h at $box_x,$box_y"
fi
read=$(wine "$read_names" --texts "$box_title" "$wait_limit" 2>&1)
message=$(grep -F "n'est pas une valeur entière correcte" <<<"$read")
[ -n "$message" ] || fail "the error box's message cannot be read: $(head -c 300 <<<"$read")"
grep -qF '…' <<<"$message" || grep -qF '...' <<<"$message" ||
  fail "the 40,000 digits are not cut in their middle"
# U+2068 and U+2069, the isolates, in UTF-8.
grep -qE $'\xe2\x81(\xa8|\xa9)' <<<"$message" &&
  fail "the box holds isolates that its font draws as empty boxes"
# Wine takes seconds to paint so long a text, and a key before it lands
# elsewhere: the mouse on its button until it is gone.
close_boxes_with_the_mouse
# The die back to 25, once the window has the focus again: a key before it
# would land in the middle of the digits and call the box back.
xdotool windowactivate --sync "$window" 2>/dev/null
sleep 0.5
click_at 300 170
sleep 0.3
xdotool key ctrl+a
sleep 0.3
xdotool type --delay 60 '25'
figures=$(copied) || fail "nothing copied after the long text's box"
expect_line $'Vé choisi\t25\tmm'

step='load-check'
# The Linux window's inputs at start (Re 235, A% 33, 90°, 1000 mm) with
# thickness 2 and die 16.
click_at 250 274
xdotool key ctrl+a
xdotool type --delay 60 '235'
click_at 390 274
xdotool key ctrl+a
xdotool type --delay 60 '33'
click_at 300 42
xdotool key ctrl+a
xdotool type --delay 60 '2'
xdotool key Tab
xdotool type --delay 60 '90'
click_at 300 106
xdotool key ctrl+a
xdotool type --delay 60 '1000'
click_at 300 170
xdotool key ctrl+a
xdotool type --delay 60 '16'
sleep 0.3
figures=$(copied) || fail "nothing copied"
expect_line $'Longueur pliée\t1000\tmm'
expect_line $'Angle du pli\t90\td°'
expect_line $'Re\t235\tN/mm²'
xdotool key ctrl+k
framed_window "$check_title" "$wait_limit" >/dev/null || fail "Ctrl+K opened no load check"
sleep 0.5
type_the_check || fail "the load check's Copier put nothing on the clipboard"
shot load-check
grep -qxF $'correct\tPresse PPE 100 : 27.1 t pour 100 t, sous la marge de 20 % (80 t)' "$copied" ||
  fail "the check copied: $(tr '\t\n' '| ' <"$copied")"
cp "$copied" "$tmp/windows-check.txt"

step='load-check-beside'
# The window takes typing with the check open, and the check follows it.
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool key ctrl+a
xdotool type --delay 60 '12'
sleep 0.3
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name "^${check_title}\$" | head -n 1)"
sleep 0.3
copied_by space || fail "nothing copied from the check after the window's die"
grep -qxF $'Note\tMatrice de l\'atelier pour le vé 12 : V12' "$copied" ||
  fail "the check did not follow the die: $(tr '\t\n' '| ' <"$copied")"
xdotool key Escape
wait_gone "$check_title"

step='shop-editor'
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool key ctrl+shift+k
framed_window "$shop_title" "$wait_limit" >/dev/null || fail "Ctrl+Shift+K opened no shop's editor"
sleep 0.5
# The first press's margin, typed in place and kept with Enter: saved.
xdotool key Right Right Right
xdotool type --delay 60 '15'
xdotool key Return
sleep 0.5
grep -q '"marge": 15' "$windows_shop/atelier.json" ||
  fail "the margin typed was not saved: $(cat "$windows_shop/atelier.json")"
[ -f "$windows_shop/atelier.json.bak" ] || fail "no atelier.json.bak kept"

step='shop-editor-csv'
# Exporter… and Importer…, clicked where they stand at the foot of the
# editor, through the common file dialogs: the presses written as the
# command line writes them, then a file read back into the table.
shop_editor=$(framed_window "$shop_title" "$wait_limit") || fail "the shop's editor is gone"
read -r _ _ _ shop_height _ <<<"$(window_place "$shop_editor")"
in_file_dialog_by_click() {
  local dialog_title=$1 typed=$2 x=$3
  xdotool mousemove --window "$shop_editor" "$x" $((shop_height - 28)) click 1
  framed_window "$dialog_title" "$wait_limit" >/dev/null || fail "no file dialog '$dialog_title'"
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 30 "$typed"
  xdotool key Return
  wait_gone "$dialog_title"
  sleep 0.5
}
in_file_dialog_by_click 'Exporter la table « Presses »' "$windows_part\\presses" 400
[ -s "$tmp/presses.csv" ] || fail "Exporter… wrote no presses.csv"
"$linux_program" atelier --atelier "$windows_shop/atelier.json" --table presses --exporter - \
  >"$tmp/linux-presses.csv" || fail "the Linux program exported no presses"
cmp -s "$tmp/linux-presses.csv" "$tmp/presses.csv" ||
  fail "the presses exported differ from Linux's: $(diff "$tmp/linux-presses.csv" "$tmp/presses.csv")"
printf 'nom,capacite,longueur_utile,marge\nPPE 100,100,3100,12\n' >"$tmp/presses-in.csv"
in_file_dialog_by_click 'Importer la table « Presses »' "$windows_part\\presses-in.csv" 312
grep -q '"marge": 12' "$windows_shop/atelier.json" ||
  fail "the presses imported were not saved: $(cat "$windows_shop/atelier.json")"
xdotool key ctrl+Tab
sleep 0.3
shot shop-editor
xdotool key Escape
wait_gone "$shop_title"
write_shop "$windows_shop"

step='close'
close_window

step='linux-flat-length'
mkdir -p "$tmp/linux-home"
write_shop "$tmp/linux-home/.config/calculateur-pliage"
env QT_QPA_PLATFORM=xcb HOME="$tmp/linux-home" XDG_CONFIG_HOME="$tmp/linux-home/.config" \
  LC_ALL=C.UTF-8 "$linux_program" >"$tmp/program.log" 2>&1 &
app_pid=$!
linux_window=$(framed_window "$title" "$wait_limit") || fail "the Linux window did not open"
read -r linux_x linux_y _ <<<"$(window_place "$linux_window")"
# The thickness's "1" is selected at start; then the chosen die.
xdotool type --delay 60 '2'
xdotool mousemove --sync $((linux_x + 304)) $((linux_y + 170)) click 1
xdotool key ctrl+a
xdotool type --delay 60 '16'
xdotool key ctrl+d
framed_window "$flat_title" "$wait_limit" >/dev/null || fail "Ctrl+D opened no Linux développé"
sleep 0.5
type_the_worked_example
# From the third dimension: "Ajouter une cote", "Supprimer la cote", "Copier".
copied_by Tab Tab Tab space || fail "the Linux dialog's Copier put nothing on the clipboard"
cp "$copied" "$tmp/linux-copy.txt"
# Then "Imprimer…", "Enregistrer en PDF…".
save_pdf_by 'Enregistrer le développé en PDF' "$tmp/linux.pdf" "$tmp/linux.pdf" Tab Tab space
page_text "$tmp/linux.pdf" >"$tmp/linux-pdf.txt" || fail "pdftotext cannot read linux.pdf"
cmp -s "$tmp/linux-copy.txt" "$tmp/windows-copy.txt" ||
  fail "Copier on Windows is not Linux's: $(diff "$tmp/linux-copy.txt" "$tmp/windows-copy.txt")"
cmp -s "$tmp/linux-pdf.txt" "$tmp/windows-pdf.txt" ||
  fail "the PDF's text on Windows is not Linux's: $(diff "$tmp/linux-pdf.txt" "$tmp/windows-pdf.txt")"
note "Copier and the PDF's text are Linux's, byte for byte"
xdotool key Escape
wait_gone "$flat_title"

step='linux-load-check'
xdotool key ctrl+k
framed_window "$check_title" "$wait_limit" >/dev/null || fail "Ctrl+K opened no Linux load check"
sleep 0.5
type_the_check || fail "the Linux load check's Copier put nothing on the clipboard"
shot linux-load-check
cmp -s "$tmp/windows-check.txt" "$copied" ||
  fail "the check's Copier on Windows is not Linux's: $(diff "$copied" "$tmp/windows-check.txt")"
note "the load check's Copier is Linux's, byte for byte"
xdotool key Escape
wait_gone "$check_title"
xdotool key ctrl+shift+k
framed_window "$shop_title" "$wait_limit" >/dev/null || fail "Ctrl+Shift+K opened no Linux editor"
sleep 0.5
xdotool key ctrl+Tab
sleep 0.3
shot linux-shop-editor
xdotool key Escape
wait_gone "$shop_title"
xdotool key alt+F4
stop_processes "$app_pid"
app_pid=''

step='from-the-console'
# Typed in a console, projet_cintrelle is the .com: without a command it
# starts the window beside it and returns at once, with status 0 and none of
# its output held by the window.
cp "$console" "$tmp/projet_cintrelle.com"
# shellcheck disable=SC2016  # the inner shell's own PIPESTATUS
(cd "$tmp" && timeout "$wait_limit" bash -c 'wine ./projet_cintrelle.com | cat; exit "${PIPESTATUS[0]}"') \
  >"$tmp/console.out" 2>"$tmp/console.err"
status=$?
[ "$status" = 0 ] || fail "the console program ended with status $status: $(cat "$tmp/console.err")"
[ ! -s "$tmp/console.out" ] || fail "the console program wrote: $(cat "$tmp/console.out")"
window=$(framed_window "$title" "$wait_limit") || fail "the console program opened no window"
note "window $window opened from the console"
xdotool windowactivate --sync "$window" 2>/dev/null
xdotool key alt+F4
wait_gone "$title"

step='without-raster-fonts'
# A prefix of wine's own, without the raster fonts: no MS Sans Serif, so a
# scalable face that is installed, sized so that every text shows whole.
wineserver -k >/dev/null 2>&1
export WINEPREFIX="$tmp/prefix-without-raster-fonts"
wineboot -i >"$tmp/wineboot.log" 2>&1 || fail "wineboot failed: $(cat "$tmp/wineboot.log")"
wineserver -w
start_window
if [ "$width" != 834 ] || [ "$height" != 321 ]; then
  fail "client area $width x $height, not 834 x 321"
fi
sleep 1
shot without-raster-fonts
every_text_whole

step='flat-length-names'
# Le développé as the Linux test opens it: a thickness of 1.2, a die of 16.
click_at 300 42
xdotool key ctrl+a
xdotool type --delay 60 '1.2'
click_at 300 170
xdotool key ctrl+a
xdotool type --delay 60 '16'
xdotool key ctrl+d
framed_window "$flat_title" "$wait_limit" >/dev/null || fail "Ctrl+D opened no développé"
sleep 0.5
expect_names "$flat_title"
xdotool key Escape
wait_gone "$flat_title"

step='long-figure'
# A figure too wide for its box is drawn narrower, whole.
click_at 300 106
xdotool key ctrl+a
xdotool type --delay 60 '123456789'
sleep 0.5
shot long-figure
box_whole Ed_long 288 96 41 21
close_window

step='english'
# An English session (LANG, which wine hands on): the window, le développé
# and the chart read English as a screen reader reads them, and as they
# show, nothing of them French.
close_window
# In the prefix with the raster fonts, as a Windows desktop has them.
wineserver -k >/dev/null 2>&1
without_raster_prefix=$WINEPREFIX
export WINEPREFIX="$tmp/prefix"
readonly english_title='CINTRELLE BENDING CALCULATOR'
(cd "$tmp" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 \
  wine ./projet_cintrelle.exe) >"$tmp/program.log" 2>&1 &
app_pid=$!
window=$(framed_window "$english_title" "$wait_limit") ||
  fail "no window titled '$english_title' in an English session"
# What was read ($2, a file) has no French; the other arguments are lines
# that stay as they are ("Français").
no_french() {
  local what=$1 read=$2
  shift 2
  [ -s "$read" ] || fail "nothing read of $what"
  python3 "$root/tests/lib/find_french.py" "$@" <"$read" >"$tmp/french.txt" ||
    fail "$what reads French: $(cat "$tmp/french.txt")"
}
read_english() {
  wine "$read_names" "$@" >"$tmp/read.txt" 2>/dev/null || fail "cannot read $*: $(cat "$tmp/read.txt")"
}
sleep 1
shot english-window
read_english "$english_title" "$wait_limit"
no_french 'the window' "$tmp/read.txt"
read_english --texts "$english_title" "$wait_limit"
no_french "the window's texts" "$tmp/read.txt"
# A box's menu: wine keeps a menu's entries to its own process, where no
# other program reads them; its screenshot shows them.
click_at 250 274 3  # the Re box's menu
sleep 0.7
shot english-menu
xdotool key Escape
sleep 0.3
english_dialog() {  # its key, its title, its screenshot
  xdotool key "$1"
  framed_window "$2" "$wait_limit" >/dev/null || fail "$1 opened no '$2'"
  sleep 0.7
  shot "$3"
  read_english "$2" "$wait_limit"
  no_french "'$2'" "$tmp/read.txt"
  read_english --texts "$2" "$wait_limit"
  no_french "the texts of '$2'" "$tmp/read.txt"
  xdotool key Escape
  wait_gone "$2"
}
english_dialog ctrl+d 'Flat blank length' english-flat-length
english_dialog ctrl+p 'Bending chart' english-chart
close_window
wineserver -k >/dev/null 2>&1
export WINEPREFIX="$without_raster_prefix"

step='small-screen'
# An 800 x 600 screen: the window shrinks to fit it, and still every text
# shows whole.
wineserver -k >/dev/null 2>&1
stop_processes "$wm_pid" "$xvfb_pid"
mkdir "$tmp/small-screen"
start_x_session "$tmp/small-screen" 10 800x600x24 -br
start_window
[ "$width" -lt 834 ] || fail "client area $width x $height on an 800 x 600 screen"
find_factor
note "at the scale $factor"
sleep 1
shot small-screen
every_text_whole

step='flat-length-part-on-a-small-screen'
# The part saved above opened on the window's start-up tools: the dialog
# works on the part's own and offers to apply them; its help (F1); then
# "Étalonner…" for S235JR, a test piece's figures typed, saved into a shop
# made for it, and the bends on those tools say their DeltaL is measured.
xdotool key ctrl+d
flat=$(framed_window "$flat_title" "$wait_limit") || fail "Ctrl+D opened no développé"
sleep 0.5
in_file_dialog 'Ouvrir une pièce' "$windows_part\\u1.json" ctrl+o
wait_gone 'Ouvrir une pièce'
sleep 1
shot developpe-part-opened
opened=$(wine "$read_names" --texts "$flat_title" "$wait_limit" 2>&1 | tr -d '\r')
grep -qx 'Appliquer à la fenêtre' <<<"$opened" || fail "no 'Appliquer à la fenêtre' for the part's tools"
grep -q '^Pièce : Epaisseur 2 mm, Vé choisi 25 mm' <<<"$opened" ||
  fail "the dialog does not say it works on the part's tools: $(head -n 3 <<<"$opened")"
readonly help_title='Comment les cotes sont mesurées'
xdotool key F1
framed_window "$help_title" "$wait_limit" >/dev/null || fail "F1 opened no help"
sleep 1
shot developpe-help
xdotool key Escape
wait_gone "$help_title"
# From the first dimension: "Enregistrer la pièce…", "Ouvrir une pièce…",
# "Étalonner…", the material: the next one, S235JR; then "Étalonner…".
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab Down Tab space
framed_window 'Étalonner' "$wait_limit" >/dev/null || fail "no 'Étalonner' dialog"
sleep 0.5
xdotool type --delay 60 '145.9'
xdotool key Tab
xdotool type --delay 60 '50'
xdotool key Tab
xdotool type --delay 60 '100'
sleep 0.5
shot developpe-calibration
calibration=$(wine "$read_names" --texts 'Étalonner' "$wait_limit" 2>&1 | tr -d '\r')
if ! grep -qx 'DeltaL mesuré' <<<"$calibration" || ! grep -qx 'DeltaL calculé' <<<"$calibration"; then
  fail "the calibration shows no DeltaL: $(tr '\n' '|' <<<"$calibration")"
fi
# The angle, then "Enregistrer dans l'atelier".
xdotool key Tab Tab space
wait_gone 'Étalonner'
sleep 0.5
shop_file=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Roaming/Calculateur de pliage/atelier.json')
[ -s "$shop_file" ] || fail "no shop file made in the user's AppData"
grep -qF '"S235JR"' "$shop_file" || fail "the shop file holds no S235JR: $(cat "$shop_file")"
measured=$(wine "$read_names" "$flat_title" "$wait_limit" 2>&1 | tr -d '\r')
grep -q '^DeltaL du pli 1 : -4.1 mm, mesuré' <<<"$measured" ||
  fail "the first bend does not take the measured DeltaL: $(grep '^DeltaL' <<<"$measured")"
# "Appliquer à la fenêtre", the first of the dialog's stops, from
# "Étalonner…" back over the material and the reference: the window takes
# the part's thickness and die as typed, then Enter, and the dialog no
# longer offers it.
xdotool key shift+Tab shift+Tab shift+Tab space
sleep 1
applied=$(wine "$read_names" --texts "$flat_title" "$wait_limit" 2>&1 | tr -d '\r')
grep -qx 'Appliquer à la fenêtre' <<<"$applied" && fail "'Appliquer à la fenêtre' still offered"
grep -q '^Fenêtre : Epaisseur 2 mm, Vé choisi 25 mm' <<<"$applied" ||
  fail "the dialog is not on the window's tools: $(head -n 3 <<<"$applied")"
xdotool windowactivate --sync "$window" 2>/dev/null
sleep 0.3
figures=$(copied) || fail "nothing copied from the window after the part was applied"
expect_line $'Epaisseur\t2\tmm'
expect_line $'Vé choisi\t25\tmm'
expect_line "$(printf 'DeltaL\t%s\tmm' "$("$linux_program" calcul --epaisseur 2 --ve 25 --format csv |
  awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) if ($i == "delta_l") k = i } NR == 2 { print $k }')")"
xdotool windowactivate --sync "$(framed_window "$flat_title" "$wait_limit")" 2>/dev/null
xdotool key Escape
wait_gone "$flat_title"
# The thirty flanges below as without a shop, on the window's start-up tools.
click_at 300 42
xdotool key ctrl+a
xdotool type --delay 60 '1'
click_at 300 170
xdotool key ctrl+a
xdotool type --delay 60 '6'
xdotool key Return
rm -f "$shop_file" "$shop_file.bak"

step='flat-length-small-screen'
# Le développé whole on the screen, with as many flanges as a part has; its
# rows scroll to the one being edited, and with the wheel.
xdotool key ctrl+d
flat=$(framed_window "$flat_title" "$wait_limit") || fail "Ctrl+D opened no développé"
sleep 0.5
for _ in $(seq 1 30); do xdotool key Insert; done
sleep 2
within_screen() {
  local x y w h l r t b
  read -r x y w h l r t b <<<"$(window_place "$flat")"
  if [ $((x - l)) -lt 0 ] || [ $((y - t)) -lt 0 ] || [ $((x + w + r)) -gt 800 ] ||
     [ $((y + h + b)) -gt 600 ]; then
    fail "the dialog runs off the screen: $x,$y $w x $h"
  fi
}
within_screen
# The new flange's box, its text selected, in sight.
readonly selection='#3096FA'
selected_pixels() {
  import -window "$flat" "$tmp/flat.png" 2>/dev/null
  convert "$tmp/flat.png" -fill black +opaque "$selection" -fill white -opaque "$selection" \
    -format '%[fx:int(mean*w*h)]' info:
}
shot flat-length-thirty
[ "$(selected_pixels)" -gt 20 ] || fail "the box being edited is out of sight"
# The wheel over the rows, to the first: the box being edited goes out of
# sight.
read -r flat_x flat_y _ <<<"$(window_place "$flat")"
xdotool mousemove $((flat_x + 100)) $((flat_y + 100))
for _ in $(seq 1 30); do xdotool click 4; done
sleep 0.5
shot flat-length-scrolled
[ "$(selected_pixels)" -lt 20 ] || fail "the rows did not scroll with the wheel"
# From the 29th dimension: its bend's angle and direction, the 30th,
# "Supprimer la cote" ("Ajouter une cote" is off), "Copier".
copied_by Tab Tab Tab Tab Tab space || fail "nothing copied with thirty flanges"
[ "$(grep -c '^Cote ' "$copied")" = 30 ] || fail "not thirty flanges: $(grep -c '^Cote ' "$copied")"
grep -qxF $'Cote 30\t50\tmm' "$copied" || fail "no thirtieth flange"
xdotool key Escape
wait_gone "$flat_title"
close_window
echo "PASS"
