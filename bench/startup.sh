#!/usr/bin/env bash
# Start-up of the calculator against two baselines: a bare Qt window, and the
# text floor, the cheapest Qt window that shows text at all (one label and
# one edit box in the default font). Time from process start to the first
# complete paint, and peak resident memory.
#
#   bench/startup.sh BUILD_DIR [RUNS] [BEFORE]
#
# BUILD_DIR holds app/projet_cintrelle, bench/bare_window, bench/text_window
# and bench/first_paint (a Release build with Qt). RUNS (default 15) runs of
# each program, after one warm-up run of each that is not counted; the three
# programs alternate, each run taking them in the next of the six orders, so
# that a change of the machine's load falls on all three.
#
# BEFORE, a calculator built from an earlier commit, takes the bare window's
# place: the two calculators are then measured side by side, with the same
# probes, and the ratios are this build's to BEFORE's.
#
# Each run goes through first_paint (see on_screen/first_paint.cpp) on a
# private Xvfb with no window manager, in a minimal environment (no session
# bus, no Qt variables), and is closed after its paint. A window counts as
# painted when these pixels (client coordinates) show their colours:
#   calculator: Ed_redux purple, Ed_tdef red (the start-up results are
#               drawn), the red stroke of the background picture, Ed_re blue;
#   text window: its label's blue, its edit box's white, two corners;
#   bare window: its four corners and its centre in the window colour.
# Prints the medians, ranges and the ratios calculator / text floor and
# calculator / bare of: the first
# paint and the window's mapping (ms from the process start), the main
# thread's processor time up to the first paint, the peak resident set size
# and the processor time of the whole run (to exit). The runs are kept in
# BUILD_DIR/bench/startup_runs.tsv.
set -euo pipefail
# The tool check and the set-up of a private X session, shared with the
# other bench and the X tests.
# shellcheck source=../tests/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/../tests/lib/common.sh"

build=${1:?usage: $0 BUILD_DIR [RUNS] [BEFORE]}
runs=${2:-15}
before=${3:-}
build=$(cd "$build" && pwd)
calc="$build/app/projet_cintrelle"
bare="$build/bench/bare_window"
text="$build/bench/text_window"
harness="$build/bench/first_paint"
[ -z "$before" ] || bare=$(cd "$(dirname "$before")" && pwd)/$(basename "$before")
for f in "$calc" "$bare" "$text" "$harness"; do
  [ -x "$f" ] || {
    echo "missing $f (build the targets projet_cintrelle bare_window text_window first_paint)" >&2
    exit 1
  }
done
require_tools 'Debian: xvfb' Xvfb

calc_probes=()
for p in 668,212=800080 668,188=FF0000 10,71=FF0000 262,276=0000FF; do calc_probes+=(--probe "$p"); done
bare_probes=()
for p in 0,0 833,0 0,320 833,320 417,160; do bare_probes+=(--probe "$p=EFEFEF"); done
text_probes=()
for p in 199,37=0000FF 338,42=FFFFFF 0,0=EFEFEF 833,320=EFEFEF; do text_probes+=(--probe "$p"); done
calc_label=calculator
bare_label=bare
if [ -n "$before" ]; then
  bare_probes=("${calc_probes[@]}")
  calc_label=after
  bare_label=before
fi

# The scratch directory tmp, the real-time prefix rt (BENCH_REALTIME=0: none)
# and a private X server on a free display, all gone on exit.
start_bench_x_session startup

run() {  # NAME: one measured run, printed as NAME paint_ms map_ms main_cpu_ms max_rss_kb cpu_ms
  local name=$1 line program probes
  case "$name" in
    calc) program=$calc; probes=("${calc_probes[@]}") ;;
    text) program=$text; probes=("${text_probes[@]}") ;;
    *) program=$bare; probes=("${bare_probes[@]}") ;;
  esac
  line=$("${rt[@]}" env -i PATH="$PATH" HOME="$HOME" LANG="${LANG:-C.UTF-8}" DISPLAY="$xvfb_display" \
    XDG_RUNTIME_DIR="$tmp/runtime" "$harness" "${probes[@]}" -- "$program")
  case "$line" in *exit=0*) ;; *) echo "run of $name failed: $line" >&2; exit 1 ;; esac
  echo "$line" | sed -E 's/map_ms=([0-9.-]+) paint_ms=([0-9.-]+) main_cpu_ms=([0-9.-]+) max_rss_kb=([0-9]+) cpu_ms=([0-9]+).*/'"$name"' \2 \1 \3 \4 \5/'
}

echo "scheduling: ${rt[*]:-normal}"
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load before: $(cut -d' ' -f1-3 /proc/loadavg)"
run calc >/dev/null
run text >/dev/null
run bare >/dev/null
out="$build/bench/startup_runs.tsv"
printf 'program\tpaint_ms\tmap_ms\tmain_cpu_ms\tmax_rss_kb\tcpu_ms\n' >"$out"
orders=("calc text bare" "text bare calc" "bare calc text" "calc bare text" "bare text calc"
        "text calc bare")
for i in $(seq "$runs"); do
  for name in ${orders[$(((i - 1) % 6))]}; do run "$name" | tr ' ' '\t' >>"$out"; done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg); $runs runs of each; runs in $out"

# Median (lower middle for even counts averaged), min, max of a column per program.
stats() {  # PROGRAM COLUMN
  awk -v p="$1" -v c="$2" -F'\t' 'NR > 1 && $1 == p { print $c }' "$out" | sort -g |
    awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                             printf "%s %s %s\n", m, v[1], v[NR] }'
}
report() {  # COLUMN LABEL SCALE UNIT
  local c t b
  read -r -a c <<<"$(stats calc "$1")"
  read -r -a t <<<"$(stats text "$1")"
  read -r -a b <<<"$(stats bare "$1")"
  awk -v l="$2" -v k="$3" -v u="$4" -v a="$calc_label" -v b="$bare_label" \
      -v cm="${c[0]}" -v c1="${c[1]}" -v c2="${c[2]}" \
      -v tm="${t[0]}" -v t1="${t[1]}" -v t2="${t[2]}" \
      -v bm="${b[0]}" -v b1="${b[1]}" -v b2="${b[2]}" 'BEGIN {
    printf "%-16s %s %6.1f %s (%.1f - %.1f)   text floor %6.1f (%.1f - %.1f)   %s %6.1f (%.1f - %.1f)   ratio to the floor %.2f, to %s %.2f\n",
           l, a, cm / k, u, c1 / k, c2 / k, tm / k, t1 / k, t2 / k, b, bm / k, b1 / k, b2 / k, cm / tm, b, cm / bm }'
}
report 2 "first paint" 1 ms
report 3 "window mapped" 1 ms
report 4 "main thread CPU" 1 ms
report 5 "peak RSS" 1024 MB
report 6 "CPU, whole run" 1 ms
