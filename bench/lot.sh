#!/usr/bin/env bash
# A batch of parts through the real program, 10^3 and 10^6 rows: time per row
# and peak resident memory.
#
#   bench/lot.sh BUILD_DIR [RUNS]
#
# BUILD_DIR holds app/projet_cintrelle and bench/cintrelle_bench (a Release
# build with Qt). Writes two batch files of workshop-like rows (the bending
# chart's thickness steps and dies, read from the program; angles, lengths,
# Re, A% and materials that vary from row to row; the same rows, repeated, in
# both), then runs "projet_cintrelle calcul --lot FILE" RUNS times (default
# 3) on each, its output thrown away, on every core the process may use and
# on one (taskset -c 0), with /usr/bin/time. Prints, for each, the median wall time
# per row, the processor time per row and the peak RSS, beside
# BM_Recalculate, one recalculation, from cintrelle_bench (5 repetitions,
# median).
set -euo pipefail
# The tool check, shared with the other bench and the tests.
# shellcheck source=../tests/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/../tests/lib/common.sh"
build=${1:?usage: $0 BUILD_DIR [RUNS]}
runs=${2:-3}
program=$build/app/projet_cintrelle
bench=$build/bench/cintrelle_bench
for f in "$program" "$bench"; do
  [ -x "$f" ] || { echo "missing $f (build projet_cintrelle and cintrelle_bench)" >&2; exit 1; }
done
require_tools 'Debian: time' /usr/bin/time

tmp=$(mktemp -d "${TMPDIR:-/tmp}/lot_bench.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

# The thicknesses and dies of the bending chart, from the program itself: the
# chart's csv header names the dies after "epaisseur", and its rows start
# with the thicknesses up to the "rayon" row.
chart=$("$program" abaque --format csv) || [ $? -eq 1 ]
dies=$(awk -F, 'NR == 1 { for (i = 2; i <= NF; i++) printf "%s ", $i }' <<<"$chart")
thicknesses=$(awk -F, 'NR > 1 && $1 == "rayon" { exit } NR > 1 { printf "%s ", $1 }' <<<"$chart")
if [ -z "$dies" ] || [ -z "$thicknesses" ]; then
  echo "no bending chart from $program" >&2
  exit 1
fi

# rows N: the header and N rows, the same for every N up to its length.
rows() {
  awk -v n="$1" -v thicknesses="$thicknesses" -v dies="$dies" 'BEGIN {
    ne = split(thicknesses, e, " ")
    nv = split(dies, v, " ")
    split("S235JR S355JR DC04 1.4301", m, " ")
    print "epaisseur,angle,longueur,re,allongement,ve,materiau"
    for (i = 0; i < n; i++) {
      re = (i % 5 == 0) ? "" : 200 + (i * 7) % 200
      mat = (i % 5 == 0) ? m[1 + int(i / 5) % 4] : ""
      printf "%s,%d,%d,%s,%d,%s,%s\n", e[1 + i % ne], 30 + (i * 13) % 150, 100 + (i * 37) % 3900,
             re, 10 + i % 35, v[1 + (i * 7) % nv], mat
    }
  }'
}
rows 1000 >"$tmp/1e3.csv"
rows 1000000 >"$tmp/1e6.csv"

# measure FILE [PREFIX...]: RUNS runs; prints the median "wall_s cpu_s rss_kb".
measure() {
  local file=$1
  shift
  for _ in $(seq "$runs"); do
    "$@" /usr/bin/time -f '%e %U %S %M' -o "$tmp/time" "$program" calcul --lot "$file" >/dev/null ||
      [ $? -eq 1 ]
    read -r wall user sys rss <"$tmp/time"
    echo "$wall $(echo "$user + $sys" | bc) $rss"
  done | sort -n | sed -n "$(((runs + 1) / 2))p"
}

per_row() { echo "scale=3; $1 * 1000000 / $2" | bc; }  # seconds for N rows -> µs per row

recalc=$("$bench" --benchmark_filter='BM_Recalculate$' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null | awk '/BM_Recalculate_median/ {print $4, $5}')
echo "BM_Recalculate (median CPU time): $recalc"
printf '%-8s %-10s %14s %14s %10s\n' rows cores 'wall µs/row' 'CPU µs/row' 'peak RSS'
for n in 1000 1000000; do
  file=$tmp/1e$(( ${#n} - 1 )).csv
  for cores in all 1; do
    prefix=()
    [ "$cores" = 1 ] && prefix=(taskset -c 0)
    read -r wall cpu rss < <(measure "$file" "${prefix[@]}")
    printf '%-8s %-10s %14s %14s %7s KB\n' "$n" "$cores" "$(per_row "$wall" "$n")" \
      "$(per_row "$cpu" "$n")" "$rss"
  done
done
