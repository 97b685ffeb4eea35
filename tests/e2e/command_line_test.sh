#!/usr/bin/env bash
# The real program's command line, with no display at all.
#
#   command_line_test.sh PROGRAM MANUAL_PAGE [SESSION]
#
# SESSION, when given, is the language of the session every command runs in:
# C (LANG=C), fr (LANG=fr_FR.UTF-8) or none (no language variable at all);
# each gives the same French bytes, the ones this script expects.
#
# Every command runs without DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM:
# one part in each format, its error and its status, a développé alone and
# in a batch, usage errors, batches
# from a file (byte order mark, CRLF, a failing and a malformed row, columns
# that are no input, a NUL byte), from a pipe, from a coprocess fed row by
# row, from a folder, from a closed standard input, as a French spreadsheet
# saves them, in UTF-16, one whose open quote must not swallow a million
# bytes of rows, quotes left open in inputs, an endless line, and a hostile
# million rows of which none may be lost; the chart as csv and as a PDF read back with pdftotext, a
# chart that fails or cannot be written leaving its -o file as it was; the
# material table, --help against the manual page; the chart from Rm and its
# foot, l'atelier on a real full disk, a calibration from a test bend in the
# default shop and le développé giving its blank back. strace shows that
# only the PDF loads a Qt platform plugin (the offscreen one) or reads a
# font, that nothing connects to an X server, and that no command but
# verifier, atelier and developpe looks for the shop's file. The default shop
# is a folder of the test's own: no user's shop changes what it expects.
set -uo pipefail
# fail and require_tools, shared with the other test scripts.
# shellcheck source=../lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
program=${1:?usage: $0 PROGRAM MANUAL_PAGE}
man_page=${2:?usage: $0 PROGRAM MANUAL_PAGE [SESSION]}
session=${3:-}
case $session in
  '') ;;
  C | fr | none)
    unset LANGUAGE LC_ALL LC_MESSAGES LANG
    case $session in
      C) export LANG=C ;;
      fr) export LANG=fr_FR.UTF-8 ;;
    esac
    ;;
  *) echo "usage: $0 PROGRAM MANUAL_PAGE [C|fr|none]" >&2; exit 2 ;;
esac
require_tools 'scripts/install-deps.sh installs them' pdftotext strace man python3
lib=$(dirname "${BASH_SOURCE[0]}")/../lib

tmp=$(mktemp -d "${TMPDIR:-/tmp}/command_line_test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/runtime"

# Every fault is counted and the checks go on: the report names them all.
keep_going=1
failures=0

# run [COMMAND WORDS...]: the program with no display, its standard input
# from $tmp/in; leaves $status, $tmp/out and $tmp/err.
: >"$tmp/in"
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" \
    XDG_CONFIG_HOME="$tmp/config" "$program" "$@" <"$tmp/in" >"$tmp/out" 2>"$tmp/err"
  status=$?
}

# expect STATUS OUT ERR: what the last run gave, exactly.
expect() {
  local what="projet_cintrelle ${words[*]}"
  [ "$status" -eq "$1" ] || fail "$what: status $status, not $1 (stderr: $(head -c 300 "$tmp/err"))"
  [ "$(cat "$tmp/out")" = "$2" ] || fail "$what: standard output is: $(head -c 500 "$tmp/out")"
  [ "$(cat "$tmp/err")" = "$3" ] || fail "$what: standard error is: $(head -c 500 "$tmp/err")"
}

check() {
  words=("$@")
  run "$@"
}

header='epaisseur,angle,longueur,re,allongement,ve,rayon,ves_recommandes,force,force_rouge,bord_mini,delta_l,profondeur,correction,deformation,deformation_rouge,reduction,erreur'

# --- One part ----------------------------------------------------------------
check calcul --epaisseur 3 --ve 25 --materiau S355JR --format csv
expect 0 "$header
3,90,1000,355,20,25,4,20 - 25,31,false,17.6,-6,9.6,-0.13,27,true,4.9," ""

check calcul --epaisseur 3 --ve 25 --materiau S355JR --format json
expect 0 '{"epaisseur":"3","angle":"90","longueur":"1000","re":"355","allongement":"20","ve":"25","rayon":"4","ves_recommandes":"20 - 25","force":"31","force_rouge":false,"bord_mini":"17.6","delta_l":"-6","profondeur":"9.6","correction":"-0.13","deformation":"27","deformation_rouge":true,"reduction":"4.9","erreur":""}' ""

check calcul
[ "$status" -eq 0 ] || fail "calcul: status $status"
[ "$(wc -l <"$tmp/out")" -eq 15 ] || fail "calcul: not one line per box: $(cat "$tmp/out")"
grep -qx 'Epaisseur  *1  *mm' "$tmp/out" || fail "calcul: no thickness line: $(cat "$tmp/out")"
grep -q '^FORCE de PLIAGE  *9  *Tonnes$' "$tmp/out" || fail "calcul: no force line"

check calcul --epaisseur abc
expect 1 "" "'abc' n'est pas une valeur en virgule flottante correcte."
check calcul --epaisseur 0
expect 1 "" "L'épaisseur doit être supérieure à 0 mm."

# A radius beside a die of the table does not count: said, status unchanged.
check calcul --ve 16 --rayon 5 --format csv
[ "$status" -eq 0 ] || fail "calcul --rayon beside a table die: status $status"
[ "$(cat "$tmp/err")" = 'projet_cintrelle : le vé 16 est un vé de la table : son rayon 2.6 est pris, --rayon « 5 » ne compte pas' ] ||
  fail "calcul --rayon beside a table die said: $(cat "$tmp/err")"

# --- Le développé ----------------------------------------------------------------
# The worked example: each bend -4, the flat length 50 + 100 + 50 + 2 δ.
check developpe --epaisseur 2 --ve 16 --cotes 50,100,50 --angles 90,90 --format csv
expect 0 'epaisseur,ve,rayon,materiau,cotes,angles,deltal,developpe,erreur
2,16,2.6,,"50,100,50","90,90","-4,-4",191.9,' ""
check developpe --epaisseur 2 --ve 16 --cotes 50,100,50 --angles 90,90
[ "$status" -eq 0 ] || fail "developpe: status $status"
grep -qx 'Développé  *191\.9 mm' "$tmp/out" || fail "developpe: no flat length line: $(cat "$tmp/out")"
check developpe --cotes 50,,50 --angles 90,90 --format json
expect 1 "" "'' n'est pas une valeur en virgule flottante correcte."
# Each square bend of the start-up die takes 2 of each flange beside it.
check developpe --cotes 0.5,0.5 --angles 90
expect 1 "" "La cote 1 est plus courte que ses plis."
printf 'ref,epaisseur,ve,cotes,angles\r\nP1,2,16,"50,100,50","90,90"\r\nP2,2,16,"50,100",90\r\n' >"$tmp/in"
check developpe --lot -
expect 0 'epaisseur,ve,rayon,materiau,cotes,angles,ref,deltal,developpe,erreur
2,16,2.6,,"50,100,50","90,90",P1,"-4,-4",191.9,
2,16,2.6,,"50,100",90,P2,-4,145.9,' ""
: >"$tmp/in"

# --- Usage errors --------------------------------------------------------------
for words in 'calcule' 'calcul --lot' 'calcul --format xml' 'calcul --materiau inox' \
             'abaque --format csv --ve 8' 'abaque' 'materiaux extra' '--help extra' \
             'developpe --angles 90' 'developpe --cotes 1,2,3 --angles 90'; do
  read -r -a list <<<"$words"
  check "${list[@]}"
  [ "$status" -eq 2 ] || fail "projet_cintrelle $words: status $status, not 2"
  [ ! -s "$tmp/out" ] || fail "projet_cintrelle $words: wrote on standard output"
  head -n 1 "$tmp/err" | grep -q '^projet_cintrelle : ' ||
    fail "projet_cintrelle $words: said $(cat "$tmp/err")"
done

check --version
if [ "$status" -ne 0 ] ||
   ! grep -Eqx 'projet_cintrelle \(Calculateur de pliage\) [0-9]+\.[0-9]+\.[0-9]+' "$tmp/out"; then
  fail "--version said: $(cat "$tmp/out")"
fi

# --- Batches -------------------------------------------------------------------
printf '\xEF\xBB\xBFepaisseur,ve,materiau\r\n2,16,DC04\r\n"x",8,\r\n3\r\n"6",50,S235JR\r\n' >"$tmp/lot.csv"
check calcul --lot "$tmp/lot.csv"
[ "$status" -eq 1 ] || fail "lot: status $status, not 1"
[ "$(wc -l <"$tmp/out")" -eq 5 ] || fail "lot: not one row per row: $(cat "$tmp/out")"
sed -n 3p "$tmp/out" | grep -q ",'x' n'est pas une valeur en virgule flottante correcte\.$" ||
  fail "lot: the failing row says $(sed -n 3p "$tmp/out")"
[ "$(sed -n 4p "$tmp/out")" = '3,,,,,,,,,,,,,,,,,ligne 4 : 1 champ au lieu de 3 (en-tête)' ] ||
  fail "lot: the malformed row says $(sed -n 4p "$tmp/out")"
cp "$tmp/out" "$tmp/lot.out"
check calcul --epaisseur 6 --ve 50 --materiau S235JR --format csv
[ "$(sed -n 5p "$tmp/lot.out")" = "$(sed -n 2p "$tmp/out")" ] ||
  fail "lot: the last row differs from calcul alone: $(sed -n 5p "$tmp/lot.out")"

# From a pipe, many rows, json: one line per row, all worked out.
{
  echo 'epaisseur,angle,ve'
  for i in $(seq 1 3000); do echo "$((i % 20 + 1)),$((i % 150 + 30)),$((i % 400 + 6))"; done
} >"$tmp/in"
check calcul --lot - --format json
[ "$status" -eq 0 ] || fail "lot from a pipe: status $status ($(head -c 300 "$tmp/err"))"
[ "$(wc -l <"$tmp/out")" -eq 3000 ] || fail "lot from a pipe: $(wc -l <"$tmp/out") lines, not 3000"
[ "$(grep -c '"erreur":""}$' "$tmp/out")" -eq 3000 ] || fail "lot from a pipe: rows with errors"
: >"$tmp/in"

# An open quote followed by more than the reader's limit of rows costs its
# own line only.
{
  printf 'epaisseur,ve\n"2,16\n'
  yes '2,16' | head -n 250000
} >"$tmp/open_quote.csv"
check calcul --lot "$tmp/open_quote.csv"
[ "$status" -eq 1 ] || fail "open quote: status $status, not 1"
[ "$(wc -l <"$tmp/out")" -eq 250002 ] || fail "open quote: $(wc -l <"$tmp/out") lines, not 250002"
[ "$(sed -n 2p "$tmp/out")" = '"2,16",,,,,,,,,,,,,,,,,ligne 2 : guillemet ouvert jamais fermé' ] ||
  fail "open quote: its row says $(sed -n 2p "$tmp/out")"
[ "$(grep -c ',$' "$tmp/out")" -eq 250000 ] || fail "open quote: the rows after it are not all worked out"

# A quote left open in an input costs its own line, never the next part.
printf 'ref,epaisseur,ve\nA,2,16\nB,"2,16\nC,"3",25\nD,4,32\n' >"$tmp/in"
check calcul --lot -
[ "$status" -eq 1 ] || fail "an input left open: status $status, not 1"
[ "$(cut -d, -f8 "$tmp/out" | tr '\n' ' ')" = 'ref A  C D ' ] ||
  fail "an input left open: the rows are $(cat "$tmp/out")"
[ "$(sed -n 3p "$tmp/out")" = '"2,16",,,,,,,B,,,,,,,,,,,ligne 3 : guillemet ouvert jamais fermé' ] ||
  fail "an input left open: its row says $(sed -n 3p "$tmp/out")"
printf 'ref,epaisseur,ve,cotes,angles\nP2,2,16,"50,100,50,90,90\nP3,2,16,"40,80,40","90,90"\n' >"$tmp/in"
check developpe --lot -
expect 1 'epaisseur,ve,rayon,materiau,cotes,angles,ref,deltal,developpe,erreur
2,16,,,"50,100,50,90,90",,P2,,,ligne 2 : guillemet ouvert jamais fermé
2,16,2.6,,"40,80,40","90,90",P3,"-4,-4",151.9,' ""

# A line without end is refused at the reader's limit, with every row before
# it out at once; the rest of it is skipped as long as it comes.
words=(calcul --lot - '<' endless line)
{ echo 'epaisseur,ve'; echo '2,16'; yes a | tr -d '\n'; } |
  timeout 5 env -u DISPLAY "$program" calcul --lot - >"$tmp/out" 2>"$tmp/err"
[ "$(wc -l <"$tmp/out")" -eq 3 ] || fail "an endless line: $(wc -l <"$tmp/out") lines out, not 3"
sed -n 2p "$tmp/out" | grep -q '^2,90,1000,235,33,16,2\.6,' || fail "an endless line: the row before it is not out"
tail -c 60 "$tmp/out" | grep -q 'aaa,,,,,,,,,,,,,,,,,ligne 3 : ligne trop longue$' ||
  fail "an endless line: its row ends $(tail -c 60 "$tmp/out")"
words=(calcul --lot /dev/zero)
timeout 5 env -u DISPLAY "$program" calcul --lot /dev/zero >"$tmp/out" 2>"$tmp/err"
status=$?
expect 2 "" "projet_cintrelle : ligne 1 (en-tête) : ligne trop longue"

# A standard input closed says so, for every batch.
for command in calcul developpe; do
  words=("$command" --lot - '<&-')
  env -u DISPLAY "$program" "$command" --lot - <&- >"$tmp/out" 2>"$tmp/err"
  status=$?
  expect 2 "" "projet_cintrelle : impossible de lire le lot : l'entrée standard est fermée"
done

# As a French spreadsheet saves it: ";" and ",", written back the same way.
printf 'ref;epaisseur;ve\r\n"A;1";2,5;16\r\n' >"$tmp/in"
check calcul --lot -
french_header=${header/rayon,/rayon,ref,}
expect 0 "${french_header//,/;}
2,5;90;1000;235;33;16;2,6;\"A;1\";16 - 20;22;false;11,3;-4,8;5,88;-0,07;32;false;3,1;" ""
check calcul --lot - --format json
sed -n 1p "$tmp/out" | grep -q '^{"epaisseur":"2.5",.*,"rayon":"2.6","ref":"A;1",.*"delta_l":"-4.8",' ||
  fail "a French spreadsheet's batch as json: $(cat "$tmp/out")"
printf 'epaisseur;ve;cotes;angles\n2;16;"50;100,5;50";"90;90"\n' >"$tmp/in"
check developpe --lot -
expect 0 'epaisseur;ve;rayon;materiau;cotes;angles;deltal;developpe;erreur
2;16;2,6;;"50;100,5;50";"90;90";"-4;-4";192,4;' ""
printf '\xFF\xFEe\0;\0v\0e\0\n\0' >"$tmp/in"
check calcul --lot -
expect 2 "" "projet_cintrelle : le lot est en UTF-16 : enregistrez-le en UTF-8 (CSV UTF-8)"
: >"$tmp/in"

# A million hostile rows: one in ten with a cell no window reads, one in a
# hundred with a quote left open. Not one row lost, in csv or json.
bash "$lib/hostile_batch.sh" 25 1000000 >"$tmp/hostile.csv"
check calcul --lot "$tmp/hostile.csv"
[ "$status" -eq 1 ] || fail "hostile batch: status $status, not 1"
python3 "$lib/check_batch_rows.py" csv 1000000 <"$tmp/out" || fail "hostile batch: rows lost in csv"
words=(calcul --lot - --format json '<' hostile batch)
env -u DISPLAY "$program" calcul --lot - --format json <"$tmp/hostile.csv" >"$tmp/out" 2>"$tmp/err"
status=$?
[ "$status" -eq 1 ] || fail "hostile batch as json: status $status, not 1"
python3 "$lib/check_batch_rows.py" json 1000000 <"$tmp/out" || fail "hostile batch: rows lost in json"
rm -f "$tmp/hostile.csv"

# Columns that are no input ride along, after the inputs; a NUL byte goes
# out as U+FFFD.
printf 'ref,epaisseur,ve\nA\0B,2,16\n' >"$tmp/in"
check calcul --lot -
[ "$status" -eq 0 ] || fail "copied column: status $status"
[ "$(head -n 1 "$tmp/out")" = "${header/rayon,/rayon,ref,}" ] || fail "copied column: header $(head -n 1 "$tmp/out")"
[ "$(tr -cd '\000' <"$tmp/out" | wc -c)" -eq 0 ] || fail "a NUL byte went out raw"
sed -n 2p "$tmp/out" | grep -q '^2,90,1000,235,33,16,2\.6,A�B,12 - 16,' ||
  fail "copied column: the row is $(sed -n 2p "$tmp/out")"
: >"$tmp/in"

# A folder is no batch, given by name or as standard input.
check calcul --lot "$tmp/runtime"
expect 2 "" "projet_cintrelle : impossible de lire « $tmp/runtime » : c'est un dossier"
words=(calcul --lot - '<' folder)
env -u DISPLAY "$program" calcul --lot - <"$tmp/runtime" >"$tmp/out" 2>"$tmp/err"
status=$?
expect 2 "" "projet_cintrelle : impossible de lire l'entrée standard : c'est un dossier"

# Fed row by row by a coprocess, the batch answers each row before the next
# one comes. The time limit only keeps a broken program from hanging the test.
coproc BATCH { env -u DISPLAY "$program" calcul --lot - --format csv 2>&1; }
echo 'epaisseur,ve' >&"${BATCH[1]}"
answers=0
for row in '2,16' '3,25' 'x,8'; do
  echo "$row" >&"${BATCH[1]}"
  IFS= read -r -t 30 line <&"${BATCH[0]}" || true
  [ "$answers" -gt 0 ] || IFS= read -r -t 30 line <&"${BATCH[0]}" || true
  case "$line" in
    "${row%%,*},"*) answers=$((answers + 1)) ;;
    *) fail "coprocess: row $row was answered by '$line'"; break ;;
  esac
done
batch_input=${BATCH[1]}
exec {batch_input}>&-
wait "$BATCH_PID"
status=$?
[ "$answers" -eq 3 ] || fail "coprocess: $answers rows answered as they came, not 3"
[ "$status" -eq 1 ] || fail "coprocess: status $status, not 1"

# The header comes before the first row, and a row before a copied cell
# still open across lines: nothing read waits for what comes after it.
coproc BATCH { env -u DISPLAY "$program" calcul --lot - --format csv 2>&1; }
echo 'ref,epaisseur,ve' >&"${BATCH[1]}"
IFS= read -r -t 30 line <&"${BATCH[0]}" || true
[ "${line:0:10}" = 'epaisseur,' ] || fail "coprocess: the header is not out before the first row: '$line'"
printf 'A,2,16\n"B\n' >&"${BATCH[1]}"
IFS= read -r -t 30 line <&"${BATCH[0]}" || true
[ "${line:0:26}" = '2,90,1000,235,33,16,2.6,A,' ] || fail "coprocess: row A waits for row B: '$line'"
batch_input=${BATCH[1]}
exec {batch_input}>&-
wait "$BATCH_PID"

# --- Chart and materials --------------------------------------------------------
check abaque --materiau S355JR --format csv
[ "$status" -eq 0 ] || fail "abaque csv: status $status"
[ "$(wc -l <"$tmp/out")" -eq 23 ] || fail "abaque csv: $(wc -l <"$tmp/out") lines, not 23"
[ "$(head -n 1 "$tmp/out")" = 'epaisseur,6,8,10,12,16,20,25,32,40,50,63,80,100,125,160,200,250,320,400,500' ] ||
  fail "abaque csv: header $(head -n 1 "$tmp/out")"
cp "$tmp/out" "$tmp/abaque.csv"

check abaque --materiau S355JR --format pdf -o "$tmp/abaque.pdf"
expect 0 "" ""
if [ "$(head -c 5 "$tmp/abaque.pdf" 2>/dev/null)" != '%PDF-' ]; then
  fail "abaque pdf: no PDF file written"
else
  pdftotext -layout "$tmp/abaque.pdf" "$tmp/abaque.txt"
  grep -q 'Abaque de pliage' "$tmp/abaque.txt" || fail "abaque pdf: no title"
  for input in 'Re 355 N/mm²' 'A% 20 %' 'Angle du pli 90 d°' 'Longueur pliée 1000 mm'; do
    grep -q "$input" "$tmp/abaque.txt" || fail "abaque pdf: '$input' is not on the page"
  done
  # Each thickness row of the page holds the forces of the csv, in order.
  squeeze() { tr -s ' ' | sed 's/^ //; s/ $//'; }
  sed -n '2,21p' "$tmp/abaque.csv" | tr ',' ' ' >"$tmp/csv_rows"
  squeeze <"$tmp/abaque.txt" | grep -E '^[0-9.]+( [0-9]+){20}$' >"$tmp/pdf_rows"
  diff -u "$tmp/csv_rows" "$tmp/pdf_rows" >"$tmp/rows.diff" ||
    fail "abaque pdf: the forces differ from the csv: $(head -20 "$tmp/rows.diff")"
fi
# A chart that fails, or cannot be written whole, leaves its file as it was
# and nothing beside it.
mkdir "$tmp/keep"
printf 'ancien' >"$tmp/keep/keep.pdf"
check abaque --format pdf --re x -o "$tmp/keep/keep.pdf"
expect 1 "" "'x' n'est pas une valeur en virgule flottante correcte.
projet_cintrelle : « $tmp/keep/keep.pdf » est laissé tel quel"
words=(abaque --format pdf -o keep.pdf '(ulimit -f 1)')
(trap '' XFSZ; ulimit -f 1; exec env -u DISPLAY XDG_RUNTIME_DIR="$tmp/runtime" \
  "$program" abaque --format pdf -o "$tmp/keep/keep.pdf") >"$tmp/out" 2>"$tmp/err"
status=$?
expect 1 "" "projet_cintrelle : erreur d'écriture dans « $tmp/keep/keep.pdf » : fichier trop gros"
[ "$(cat "$tmp/keep/keep.pdf")" = 'ancien' ] || fail "abaque -o: the file was changed"
[ "$(ls -A "$tmp/keep")" = 'keep.pdf' ] || fail "abaque -o: left beside the file: $(ls -A "$tmp/keep")"

check abaque --format pdf
if [ "$status" -ne 0 ] || [ "$(head -c 5 "$tmp/out")" != '%PDF-' ]; then
  fail "abaque pdf on standard output"
fi

check materiaux --format csv
if [ "$status" -ne 0 ] || ! grep -q '^S235JR,EN 10025-2,' "$tmp/out"; then
  fail "materiaux: $(head -3 "$tmp/out")"
fi

# --- L'atelier ---------------------------------------------------------------------
# The chart from Rm: its foot says which rule and which Rm.
check abaque --materiau 1.4301 --force rm --format pdf -o "$tmp/inox.pdf"
expect 0 "" ""
pdftotext -layout "$tmp/inox.pdf" - 2>/dev/null | grep -q 'traction Rm = 750 N/mm²' ||
  fail "abaque --force rm: the page's foot does not say Rm 750"
pdftotext -layout "$tmp/abaque.pdf" - 2>/dev/null | grep -q "limite d'élasticité Re : F = Re" ||
  fail "abaque: the page's foot does not say the window's rule"
# A real full disk (a small tmpfs of a mount namespace of its own): the shop
# and its .bak stay as they were, and nothing is left beside them.
mkdir "$tmp/full"
printf '{"version": 1}\n' >"$tmp/full.json"
awk 'BEGIN { print "nom,ve,charge"; for (i = 1; i <= 3000; i++) print "Matrice " i ",16,60" }' \
  >"$tmp/dies.csv"
words=(atelier --table matrices --importer dies.csv '(a full disk)')
# shellcheck disable=SC2016 # expanded by the inner shell, from its arguments
env -u DISPLAY unshare -rm sh -c '
  mount -t tmpfs -o size=64k tmpfs "$1" || exit 99
  cp "$2" "$1/atelier.json" && printf before >"$1/atelier.json.bak"
  "$3" atelier --atelier "$1/atelier.json" --table matrices --importer "$4" >"$5/out" 2>"$5/err"
  echo $? >"$5/status"
  cat "$1/atelier.json" >"$5/after"; cat "$1/atelier.json.bak" >"$5/after_bak"; ls -A "$1" >"$5/left"
' sh "$tmp/full" "$tmp/full.json" "$program" "$tmp/dies.csv" "$tmp"
status=$(cat "$tmp/status" 2>/dev/null || echo 99)
if [ "$status" -eq 99 ]; then
  fail "atelier on a full disk: no tmpfs could be mounted (unshare -rm)"
else
  expect 1 "" "projet_cintrelle : L'atelier n'est pas enregistré dans « $tmp/full/atelier.json » : plus de place sur le disque"
  cmp -s "$tmp/after" "$tmp/full.json" || fail "atelier on a full disk: the shop was changed"
  [ "$(cat "$tmp/after_bak")" = before ] || fail "atelier on a full disk: the .bak was changed"
  [ "$(cat "$tmp/left")" = "$(printf 'atelier.json\natelier.json.bak')" ] ||
    fail "atelier on a full disk: left beside the shop: $(cat "$tmp/left")"
fi

# A test bend calibrated into the default shop, made for it; then le
# développé of its flanges on the same tools gives its blank back (in
# extended, 400.1 + 383.7 less 4.1 comes a hair under 779.7).
check developpe --etalonner --flan 779.7 --cotes 400.1,383.7 --angles 120 --materiau DC01 \
  --epaisseur 3 --ve 25
[ "$status" -eq 0 ] || fail "developpe --etalonner: status $status ($(cat "$tmp/err"))"
grep -q '^DeltaL mesuré   -4.1 ' "$tmp/out" || fail "developpe --etalonner: $(cat "$tmp/out")"
[ -f "$tmp/config/calculateur-pliage/atelier.json" ] ||
  fail "developpe --etalonner made no shop in the default place"
check developpe --cotes 400.1,383.7 --angles 120 --materiau DC01 --epaisseur 3 --ve 25 --format csv
expect 0 'epaisseur,ve,rayon,materiau,cotes,angles,deltal,deltal_source,developpe,erreur
3,25,4,DC01,"400.1,383.7",120,-4.1,mesure,779.7,' ""
rm -r "$tmp/config"

# --- Help and the manual page ---------------------------------------------------
check --help
[ "$status" -eq 0 ] || fail "--help: status $status"
LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$man_page" 2>/dev/null >"$tmp/man.txt"
for option in $(grep -oE '(^|[ [])(--[a-z]+|-[ho])\b' "$tmp/out" | tr -d ' [' | sort -u); do
  grep -qe "$option" "$tmp/man.txt" || fail "the manual page lacks $option, which --help gives"
done
for command in calcul developpe abaque materiaux; do
  grep -q "projet_cintrelle $command" "$tmp/out" || fail "--help lacks the command $command"
done

# --- What each command loads ----------------------------------------------------
# traced: the files the program opens and the sockets it connects to.
traced() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -qq -e trace=open,openat,connect -o "$tmp/trace" "$program" "$@" \
    <"$tmp/lot.csv" >/dev/null 2>&1
}
for words in 'calcul' 'calcul --epaisseur x' 'calcul --lot -' 'abaque --format csv' 'materiaux'; do
  read -r -a list <<<"$words"
  traced "${list[@]}"
  [ -s "$tmp/trace" ] || { fail "strace traced nothing for $words"; continue; }
  # The commands that do not check a load never look for the shop's file.
  if grep -q 'atelier' "$tmp/trace"; then
    fail "projet_cintrelle $words looks for the shop's file: $(grep atelier "$tmp/trace" | head -2)"
  fi
  if grep -E '/platforms/|/fonts/|\.(ttf|otf|pfb|pcf)|X11-unix|fontconfig/.*\.conf' "$tmp/trace" >"$tmp/gui"; then
    fail "projet_cintrelle $words loads what a window needs: $(head -5 "$tmp/gui")"
  fi
done
traced abaque --format pdf -o "$tmp/traced.pdf"
grep -q '/platforms/libqoffscreen\.so' "$tmp/trace" ||
  fail "abaque pdf did not draw on the offscreen platform"
# Qt reads every platform plugin's metadata; only the one it loads brings
# its own libraries.
if grep -E 'libQt6XcbQpa|libQt6WaylandClient|X11-unix|wayland-[0-9]' "$tmp/trace" >"$tmp/gui"; then
  fail "abaque pdf reached for a display: $(head -5 "$tmp/gui")"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "OK: the command line without a display"
