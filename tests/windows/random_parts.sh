#!/usr/bin/env bash
# Random parts for the command line, as a batch file: what a shop types
# (thicknesses, angles in degrees with up to six decimals, lengths, Re, A%,
# dies from the table or not, a material or none) and what it should not
# (angles of several turns, 360, 720, 1e5 and far beyond, which the window
# refuses, numbers of many digits, halfway points between two extended
# values, bad texts).
#
#   random_parts.sh SEED COUNT >parts.csv
#
# The same seed gives the same parts with the same awk.
set -euo pipefail
seed=${1:?usage: $0 SEED COUNT}
count=${2:?usage: $0 SEED COUNT}

awk -v seed="$seed" -v count="$count" '
function pick(n) { return int(rand() * n) + 1 }
function decimals(x, most,   d) { d = pick(most + 1) - 1; return sprintf("%." d "f", x) }
function angle(   r, turns, specials, n) {
  r = rand()
  if (r < 0.70) return decimals(rand() * 180, 6)
  if (r < 0.85) return pick(180)
  if (r < 0.90) {
    turns = pick(5) * 360
    return decimals(turns + (rand() < 0.5 ? 0 : rand() * 360 - 180), pick(6))
  }
  if (r < 0.97) {
    n = split("360 720 1080 1e5 100000.5 123456.789012 1e6 1e7 1e10 1e15 9.2e18 9.3e18 " \
              "1e19 1e20 1e30 1e300 -90 -360 0 0.000001 179.999999 180 180.000001", specials, " ")
    return specials[pick(n)]
  }
  return decimals(rand() * 2e5, 6) "e" (pick(21) - 11)
}
function thickness(   r) {
  r = rand()
  if (r < 0.85) return decimals(0.3 + rand() * 25, 3)
  if (r < 0.90) return pick(30)
  n = split("0 -1 abc 1,5 1e-3 3.14159265358979323846264338327950288 " \
            "1.0000000000000000000542101086242752217003726400434970855712890625 " \
            "1.00000000000000000005421010862427522170037264004349708557128906250001 " \
            "12345678901234567890.123 1e4933 1e-4950", specials, " ")
  return specials[pick(n)]
}
function maybe(text, chance) { return rand() < chance ? text : "" }
BEGIN {
  srand(seed)
  split("6 8 10 12 16 20 25 32 40 50 63 80 100 125 160 200 250 320 400 500", dies, " ")
  split("S235JR S275JR S355JR DC01 DC04 S235JR S355JR DC04 S275JR DC01 inconnu", materials, " ")
  print "epaisseur,angle,longueur,re,allongement,ve,rayon,materiau"
  for (i = 0; i < count; ++i) {
    die = rand() < 0.8 ? dies[pick(20)] : pick(600)
    print maybe(thickness(), 0.95) "," maybe(angle(), 0.95) "," \
          maybe(decimals(10 + rand() * 4000, 2), 0.6) "," \
          maybe(decimals(100 + rand() * 1100, 1), 0.3) "," \
          maybe(decimals(1 + rand() * 59, 1), 0.3) "," maybe(die, 0.9) "," \
          maybe(decimals(0.5 + rand() * 40, 3), 0.1) "," maybe(materials[pick(11)], 0.4)
  }
}'
