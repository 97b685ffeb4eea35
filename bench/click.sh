#!/usr/bin/env bash
# Response of the real window to clicks on the thickness spinner.
#
#   bench/click.sh BUILD_DIR
#
# BUILD_DIR holds app/projet_cintrelle and bench/click_response (a Release
# build with Qt). Starts the calculator on a private Xvfb with no window
# manager, in a minimal environment, and clicks the thickness spinner's upper
# arrow 17 times (thickness 1 -> 50 mm, every step a change) and then its
# lower arrow 17 times (back to 1 mm), half a second apart. Each click is
# timed from the moment the X server has the button press and release to the
# moment the server has drawn the changed result fields (the seven results,
# the recommended dies, the chosen die and its radius; the thickness field is
# repainted in the same pass but left out of the comparison because its
# cursor blinks). See on_screen/click_response.cpp.
set -euo pipefail
# The tool check and the set-up of a private X session, shared with the
# other bench and the X tests.
# shellcheck source=../tests/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/../tests/lib/common.sh"

build=${1:?usage: $0 BUILD_DIR}
build=$(cd "$build" && pwd)
calc="$build/app/projet_cintrelle"
harness="$build/bench/click_response"
for f in "$calc" "$harness"; do
  [ -x "$f" ] || { echo "missing $f (build the targets projet_cintrelle click_response)" >&2; exit 1; }
done
require_tools 'Debian: xvfb' Xvfb

# The scratch directory tmp, the real-time prefix rt (BENCH_REALTIME=0: none)
# and a private X server on a free display, all gone on exit.
start_bench_x_session click

# Client coordinates: UpDown1 stands at 360,24, 23 x 41; the result fields
# at 632, 56..200 (41 x 21); Ed_veconseil, ed_ve, Ed_ri at 288, 128..192.
fields=()
for y in 56 80 104 128 152 176 200; do fields+=(--watch "632,$y,41,21"); done
for r in 288,128,81,21 288,160,33,21 288,192,33,21; do fields+=(--watch "$r"); done

echo "scheduling: ${rt[*]:-normal}"
echo "machine: $(nproc) cores, load before: $(cut -d' ' -f1-3 /proc/loadavg)"
"${rt[@]}" env -i PATH="$PATH" HOME="$HOME" LANG="${LANG:-C.UTF-8}" DISPLAY="$xvfb_display" \
  XDG_RUNTIME_DIR="$tmp/runtime" \
  "$harness" --probe 668,212=800080 --up 371,34 --down 371,54 --steps 17 "${fields[@]}" -- "$calc"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
