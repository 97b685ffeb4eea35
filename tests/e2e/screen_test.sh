#!/usr/bin/env bash
# The program and the screen it runs on.
#
#   screen_test.sh PROGRAM
#
# 1. Without any display the program prints one French line on standard
#    error and ends with status 1: no Qt text in English, no abort.
# 2. On a 1280 x 1024 screen with QT_SCALE_FACTOR=2 the window, twice its
#    size, would not fit: it opens at the largest scale that fits, wholly on
#    the screen, close button included.
set -uo pipefail
# shellcheck source=../lib/x_test.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lib/x_test.sh"

readonly title='CINTRELLE de CALCUL de PLIAGE'
readonly no_display="Calculateur de pliage : aucun affichage disponible, la fenêtre ne peut pas s'ouvrir (lancez-le depuis une session graphique, DISPLAY ou WAYLAND_DISPLAY)."
program=${1:?usage: $0 PROGRAM}
require_tools 'scripts/install-deps.sh installs them' Xvfb openbox xdotool xwininfo xprop

begin_x_test screen_test

# --- 1. No display ----------------------------------------------------------
step='no-display'
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" \
  "$program" >"$tmp/out" 2>"$tmp/err"
status=$?
[ "$status" -eq 1 ] || fail "without a display the program ended with status $status, not 1"
[ ! -s "$tmp/out" ] || fail "without a display the program wrote on standard output: $(cat "$tmp/out")"
[ "$(cat "$tmp/err")" = "$no_display" ] ||
  fail "without a display the program said: $(cat "$tmp/err")"
echo "no display: status 1 and the French line"

# --- 2. A screen too small for the scaled window -----------------------------
step='scaled'
start_x_session "$tmp" 20 1280x1024x24
env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 XDG_RUNTIME_DIR="$tmp/runtime" \
  ASAN_OPTIONS="$(xcb_asan_options)" "$program" >"$tmp/program.log" 2>&1 &
app_pid=$!

if ! window=$(framed_window "$title" 20); then
  xwininfo -root -tree 2>&1 | grep -i -E 'cintrelle|projet' >&2
  fail "no framed window titled '$title' within 20 s"
fi
sleep 0.5  # let the window manager settle its place
read -r x y w h left right top bottom < <(window_place "$window")
outer_left=$((x - left))
outer_top=$((y - top))
outer_right=$((x + w + right))
outer_bottom=$((y + h + bottom))
echo "scaled window: client ${w}x${h} at ($x,$y), outer ($outer_left,$outer_top)-($outer_right,$outer_bottom)"
if [ "$outer_left" -lt 0 ] || [ "$outer_top" -lt 0 ] || [ "$outer_right" -gt 1280 ] ||
  [ "$outer_bottom" -gt 1024 ]; then
  fail "the window runs off the 1280x1024 screen"
fi
# The largest scale that fits: the client fills most of the screen's width.
[ "$w" -ge 1200 ] || fail "the window was shrunk more than needed: ${w} pixels wide"
echo "PASS"
