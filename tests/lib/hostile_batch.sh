#!/usr/bin/env bash
# A hostile batch for calcul --lot: random parts, each with its reference
# R1, R2... first; one row in ten with one cell no window reads (letters, a
# unit, a comma, doubled quotes, an unknown material), one in a hundred with
# a quote left open at the start of a cell, the reference's included; CRLF
# on one row in five. Every row is a part: none may be lost.
#
#   hostile_batch.sh SEED COUNT >batch.csv
#
# The same seed gives the same rows with the same awk.
set -euo pipefail
seed=${1:?usage: $0 SEED COUNT}
count=${2:?usage: $0 SEED COUNT}

awk -v seed="$seed" -v count="$count" '
function pick(n) { return int(rand() * n) + 1 }
function maybe(text, chance) { return rand() < chance ? text : "" }
function number(low, high, decimals) { return sprintf("%." decimals "f", low + rand() * (high - low)) }
BEGIN {
  srand(seed)
  split("6 8 10 12 16 20 25 32 40 50 63 80 100 125 160 200 250 320 400 500", dies, " ")
  split("S235JR S355JR DC04 DX51D+Z 1.4301", materials, " ")
  nbad = split("abc|\"1,5\"|12 mm|1.2.3|\"\"\"x\"\"\"|1e99999|-|é|0x1G|8.0", bad, "|")
  print "ref,epaisseur,angle,longueur,re,allongement,ve,rayon,materiau"
  for (i = 1; i <= count; ++i) {
    cells[0] = "R" i
    cells[1] = maybe(number(0.5, 20, 2), 0.95)
    cells[2] = maybe(number(1, 180, 3), 0.9)
    cells[3] = maybe(number(10, 4000, 1), 0.6)
    cells[4] = maybe(number(100, 1200, 0), 0.3)
    cells[5] = maybe(number(1, 60, 1), 0.3)
    cells[6] = maybe(rand() < 0.8 ? dies[pick(20)] : pick(600), 0.9)
    cells[7] = maybe(number(0.5, 40, 2), 0.1)
    cells[8] = maybe(materials[pick(5)], 0.3)
    r = rand()
    if (r < 0.10) {
      k = pick(8)
      cells[k] = k == 8 ? "inox" : bad[pick(nbad)]
    } else if (r < 0.11) {
      k = pick(9) - 1
      cells[k] = "\"" cells[k]
    }
    line = cells[0]
    for (k = 1; k <= 8; ++k) line = line "," cells[k]
    printf "%s%s", line, rand() < 0.2 ? "\r\n" : "\n"
  }
}'
