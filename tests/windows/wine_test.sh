#!/usr/bin/env bash
# The Windows version under wine, on its own wine prefix, with no display:
#
#   wine_test.sh WINDOWS_BUILD LINUX_PROGRAM
#
# 1. The texts, calc, window, cli and Win32 window test suites, cross-built.
# 2. The command line against the Linux one, byte for byte (standard output,
#    standard error, exit status): random parts in batches (csv and json, from
#    a file and from a pipe), some of them one by one in every format, a
#    hostile batch of as many rows of which none may be lost, a French
#    spreadsheet's batch, a closed standard input, the chart as csv, the
#    material table, usage errors, --help, --version; le développé's part
#    files and flat blanks (DXF), written and read back; verifier, verifier
#    --lot, atelier (its listing, a table exported and imported) and abaque
#    --force rm, on a shop file; le développé on a shop's measured
#    deductions (one part, a batch, a blank) and a calibration from a test
#    bend (its output and the shop's file it writes); the chart's page and le
#    développé's as PDF, their texts against Linux's (which needs the Linux
#    build's tests beside LINUX_PROGRAM).
#    CINTRELLE_RANDOM_SEED and CINTRELLE_RANDOM_PARTS set the parts.
# 3. The installer: installed, the program run from where it went, the Start
#    menu entry there, uninstalled, nothing left.
#
# What cannot run under wine stays with the Linux tests:
# - tests/sine: MPFR is not cross-built, and the test sets the x87 unit with
#   glibc's <fpu_control.h>; the sine has no line of its own for Windows.
# - tests/calc's process-locale rows build Linux locales with localedef; the
#   Windows build sets a Windows locale of its own instead (French_France).
# - The Qt window, its Qt tests and the chart's PDF: no Qt here (the
#   Windows command line says so for "abaque --format pdf", with status 2).
# - The manual page and strace's view of what a command loads: Linux only.
# - tests/cli/output_file_test.cpp: permissions, owners, symbolic links and
#   file-size limits are POSIX's; the -o file's contract (replaced whole, or
#   left as it was with no temporary file) is checked below instead.
set -uo pipefail
# fail, shared with the other test scripts.
# shellcheck source=../lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
build=${1:?usage: $0 WINDOWS_BUILD LINUX_PROGRAM}
linux_program=${2:?usage: $0 WINDOWS_BUILD LINUX_PROGRAM}
build=$(cd "$build" && pwd)
linux_program=$(realpath "$linux_program")
here=$(cd "$(dirname "$0")" && pwd)
seed=${CINTRELLE_RANDOM_SEED:-20}
parts=${CINTRELLE_RANDOM_PARTS:-1000000}

tmp=$(mktemp -d "${TMPDIR:-/tmp}/wine_test.XXXXXX")
export WINEPREFIX="$tmp/prefix" WINEDEBUG=-all WINEARCH=win64
# No Mono, no Gecko: their installers would ask on a display.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# Wine hands the words to Windows through the Unix side's character set.
export LC_ALL=C.UTF-8
cleanup() {
  wineserver -k 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

# Every fault is counted and the checks go on: the report names them all.
keep_going=1
failures=0

started=$SECONDS
wineboot -i >/dev/null 2>&1 || { echo "FAIL: wineboot could not make a prefix" >&2; exit 1; }
echo "wine prefix made in $((SECONDS - started)) s"

# --- The test suites -----------------------------------------------------------
# win32_tests saves the chart's page and le développé's here (see below).
mkdir -p "$tmp/pages/windows" "$tmp/pages/linux"
CINTRELLE_PAGE_FOLDER=$(winepath -w "$tmp/pages/windows" 2>/dev/null)
export CINTRELLE_PAGE_FOLDER
for suite in tests/texts_tests tests/calc_tests tests/window_tests tests/cli_tests \
  win32/tests/win32_tests; do
  started=$SECONDS
  suite_name=${suite##*/}
  if wine "$build/$suite.exe" --gtest_brief=1 >"$tmp/$suite_name.log" 2>&1; then
    echo "$suite_name under wine: $(grep -E '^\[  PASSED  \]' "$tmp/$suite_name.log")" \
         "($((SECONDS - started)) s)"
  else
    cat "$tmp/$suite_name.log" >&2
    fail "$suite_name under wine"
  fi
done

# --- The pages' PDFs against Linux's ------------------------------------------------
# The chart at start-up and le développé's worked example, as the Win32
# program saves them (win32_tests) and as Linux's does (the command line's
# chart, the page test's développé, run from the Linux build beside the
# program): the same texts in the order they are drawn (pdftotext -raw), Qt's
# ligatures (ﬀ, ﬁ, ﬂ) read as their letters.
linux_build=$(dirname "$(dirname "$linux_program")")
page_test="$linux_build/tests/qt/flat_length_page_tests"
if ! command -v pdftotext >/dev/null 2>&1; then
  fail "pdftotext missing (poppler-utils): the pages' PDFs are not read back"
elif [ ! -x "$page_test" ]; then
  fail "no $page_test: build the Linux tests before the Windows ones"
else
  "$linux_program" abaque --format pdf -o "$tmp/pages/linux/abaque_de_pliage.pdf" ||
    fail "Linux's chart as PDF"
  (cd "$tmp/pages/linux" && QT_QPA_PLATFORM=offscreen "$page_test" \
    theSavedPdfIsOnePageHoldingEveryFigure >/dev/null 2>&1) || fail "Linux's développé as PDF"
  for page in abaque_de_pliage developpe; do
    if ! cmp -s <(page_text "$tmp/pages/linux/$page.pdf") \
      <(page_text "$tmp/pages/windows/$page.pdf"); then
      fail "$page.pdf: its texts differ from Linux's"
      diff <(page_text "$tmp/pages/linux/$page.pdf") \
        <(page_text "$tmp/pages/windows/$page.pdf") | head -6 >&2
    fi
  done
  echo "the chart's and le développé's PDFs: the same texts as Linux's"
fi

# --- The command line against Linux's ---------------------------------------------
windows_program="$build/console/projet_cintrelle.com"
mkdir -p "$tmp/linux" "$tmp/windows"
# Linux's default shop is a folder of the test's own, with no shop in it;
# Windows' is in the prefix's %APPDATA%, where there is none either.
export XDG_CONFIG_HOME="$tmp/config"
# compare NAME [WORDS...] <INPUT: both programs on the same words and input.
compare() {
  local name=$1
  shift
  cat >"$tmp/input"
  (cd "$tmp" && "$linux_program" "$@" <input >"linux/$name.out" 2>"linux/$name.err")
  echo $? >"$tmp/linux/$name.status"
  (cd "$tmp" && wine "$windows_program" "$@" <input >"windows/$name.out" 2>"windows/$name.err")
  echo $? >"$tmp/windows/$name.status"
  compared=$((compared + 1))
  local what
  for what in out err status; do
    if ! cmp -s "$tmp/linux/$name.$what" "$tmp/windows/$name.$what"; then
      fail "projet_cintrelle $* (${name}): the $what differs from Linux's"
      diff "$tmp/linux/$name.$what" "$tmp/windows/$name.$what" | head -6 >&2
    fi
  done
}

started=$SECONDS
compared=0
bash "$here/random_parts.sh" "$seed" "$parts" >"$tmp/parts.csv"
compare lot_csv calcul --lot parts.csv </dev/null
compare lot_json calcul --lot - --format json <"$tmp/parts.csv"
lines=$(wc -l <"$tmp/linux/lot_csv.out")
# A row of empty cells is no part.
blank_rows=$(grep -c '^,*$' "$tmp/parts.csv" || true)
[ "$lines" -eq $((parts - blank_rows + 1)) ] ||
  fail "the batch gave $lines lines for $parts parts, $blank_rows of them blank"
failed_rows=$(grep -cv ',$' "$tmp/linux/lot_csv.out")

# Some of the parts one by one, as options, in each format.
sed -n '2,25p' "$tmp/parts.csv" >"$tmp/some_parts"
keys=(epaisseur angle longueur re allongement ve rayon materiau)
formats=(texte csv json)
row=0
while IFS=, read -r -a cells; do
  words=(calcul --format "${formats[row % 3]}")
  for k in "${!keys[@]}"; do
    [ -n "${cells[k]:-}" ] && words+=("--${keys[k]}" "${cells[k]}")
  done
  compare "part_$row" "${words[@]}" </dev/null
  row=$((row + 1))
done <"$tmp/some_parts"

for words in 'abaque --format csv' 'abaque --materiau S355JR --angle 120 --format csv' \
             'abaque --angle 720 --longueur 2500 --format csv' 'abaque --angle 1e5 --format csv' \
             'abaque --re 1e300 --format csv -o chart.csv' 'materiaux' 'materiaux --format csv' \
             'materiaux --format json' 'calcul --epaisseur abc' 'calcul --epaisseur 0' \
             'calcul --angle 360' 'calcul --angle 720 --format json' 'calcul --angle 1e5' \
             'calcul --angle 1e19 --format csv' 'calcul --lot absent.csv' 'calcule' 'calcul --lot' \
             'calcul --format xml' 'calcul --materiau inox' 'abaque' 'materiaux extra' \
             '--help' '--version'; do
  read -r -a list <<<"$words"
  compare "words_$compared" "${list[@]}" </dev/null
done
# In English, by --langue and by the session's language: Linux's bytes too.
for words in 'calcule' 'calcul --format xml' 'calcul --epaisseur abc' 'calcul --materiau inox' \
             'calcul --lot absent.csv' 'developpe --cotes 50,100 --angles 90 --sens x' \
             'developpe --cotes 50,100,50 --angles 90,90 --sens h,b' 'materiaux' '--help' \
             '--version' 'calcul --langue de'; do
  read -r -a list <<<"$words"
  compare "english_$compared" "${list[@]}" --langue en </dev/null
  LANG=en_US.UTF-8 compare "english_session_$compared" "${list[@]}" </dev/null
done
# -o: a failing chart leaves the file as it was, a good one replaces it
# whole, and no temporary file stays behind.
echo keep >"$tmp/keep.csv"
(cd "$tmp" && wine "$windows_program" abaque --re x --format csv -o keep.csv >/dev/null 2>&1)
[ "$(cat "$tmp/keep.csv")" = keep ] || fail "-o: a failing chart changed the file"
(cd "$tmp" && wine "$windows_program" abaque --format csv -o keep.csv >/dev/null 2>&1)
cmp -s "$tmp/keep.csv" <("$linux_program" abaque --format csv) ||
  fail "-o: a good chart did not replace the file"
[ -z "$(find "$tmp" -maxdepth 1 -name 'keep.csv.*')" ] || fail "-o: a temporary file was left"
# Le développé's part files and flat blanks, on random parts: the same bytes
# as Linux's, to standard output, and from a part's file read back.
awk -v seed="$seed" 'BEGIN {
  srand(seed)
  for (n = 0; n < 30; n++) {
    flanges = 2 + int(rand() * 6); cotes = ""; angles = ""; sens = ""
    for (i = 0; i < flanges; i++) {
      cotes = cotes (i ? "," : "") (30 + int(rand() * 700)) (rand() < 0.3 ? ".25" : "")
      if (i + 1 == flanges) break
      angles = angles (i ? "," : "") (1 + int(rand() * 180))
      sens = sens (i ? "," : "") (rand() < 0.5 ? "h" : "b")
    }
    printf "--epaisseur %s --ve %d --cotes %s --angles %s --sens %s --reference P%d\n",
      (rand() < 0.5 ? "2" : "1.5"), (rand() < 0.5 ? 16 : 25), cotes, angles, sens, n
  }
}' >"$tmp/flat_parts"
part=0
while read -r -a options; do
  compare "blank_$part" developpe "${options[@]}" --format dxf --longueur 1250.5 </dev/null
  compare "part_file_$part" developpe "${options[@]}" --format piece </dev/null
  cp "$tmp/linux/part_file_$part.out" "$tmp/part_$part.json"
  compare "opened_$part" developpe --piece "part_$part.json" --format dxf --ve 20 </dev/null
  part=$((part + 1))
done <"$tmp/flat_parts"
# A part's file saved by the Windows program is Linux's, and is read back.
(cd "$tmp" && wine "$windows_program" developpe --cotes 50,100,50 --angles 90,135 --sens b,h \
  --format piece -o saved.json >/dev/null 2>&1)
cmp -s "$tmp/saved.json" <("$linux_program" developpe --cotes 50,100,50 --angles 90,135 --sens b,h \
  --format piece) || fail "-o: the part's file saved on Windows is not Linux's"
printf '{"type": "piece", "version": 1}' >"$tmp/damaged.json"
compare damaged_part developpe --piece damaged.json </dev/null
# Arguments in UTF-8 whatever the code page: the material's name, quoted back.
compare accents calcul --materiau 'Acier inoxydable à 20 °C' </dev/null
compare header_crlf calcul --lot - < <(printf '\xEF\xBB\xBFepaisseur,angle\r\n2,90\r\n"x",8\r\n')
compare open_quote calcul --lot - < <(printf 'ref,epaisseur,ve\nA,2,16\nB,"2,16\nC,"3",25\nD,4,32\n')
compare french_spreadsheet developpe --lot - < <(printf 'ref;epaisseur;ve;cotes;angles\r\nP1;2,5;16;"50;100,5;50";"90;90"\r\nP2;2;16;"50;100,5;50;90;90\r\nP3;2;16;"40;80";90\r\n')
# A standard input closed: the same French message, status 2, on both.
(cd "$tmp" && "$linux_program" calcul --lot - <&- >linux/closed.out 2>linux/closed.err)
echo $? >"$tmp/linux/closed.status"
(cd "$tmp" && wine "$windows_program" calcul --lot - <&- >windows/closed.out 2>windows/closed.err)
echo $? >"$tmp/windows/closed.status"
for what in out err status; do
  cmp -s "$tmp/linux/closed.$what" "$tmp/windows/closed.$what" ||
    fail "calcul --lot - <&-: the $what differs from Linux's: $(cat "$tmp/windows/closed.$what")"
done
# Hostile rows: one in ten with a cell no window reads, one in a hundred with
# a quote left open. Not one lost, in csv or json.
bash "$here/../lib/hostile_batch.sh" "$seed" "$parts" >"$tmp/hostile.csv"
compare hostile_csv calcul --lot hostile.csv </dev/null
compare hostile_json calcul --lot - --format json <"$tmp/hostile.csv"
python3 "$here/../lib/check_batch_rows.py" csv "$parts" <"$tmp/windows/hostile_csv.out" ||
  fail "the hostile batch lost rows in csv"
python3 "$here/../lib/check_batch_rows.py" json "$parts" <"$tmp/windows/hostile_json.out" ||
  fail "the hostile batch lost rows in json"
rm -f "$tmp/hostile.csv" "$tmp/input"
# Le développé: a part, and flanges too short for their bends, alone and in a batch.
compare flat_part developpe --epaisseur 2 --ve 16 --cotes 50,100,50 --angles 90,90 </dev/null
compare flat_short developpe --cotes 0.5,0.5 --angles 90 --format json </dev/null
compare flat_lot developpe --lot - --format json \
  < <(printf 'epaisseur,ve,cotes,angles\n2,16,"50,100,50","90,90"\n2,16,"50,9,50","90,90"\n%s\n' \
              '2,16,"4.6,9.2,4.6","90,90"')

# Asked for the window (no command, "--", a window option), the console
# program starts the window program beside it (tests/e2e/win32_window_test.sh
# sees it open); without one beside it, it says so, naming it.
mkdir -p "$tmp/alone"
cp "$windows_program" "$tmp/alone/"
expected="projet_cintrelle : la fenêtre ne peut pas s'ouvrir : son programme « $(winepath -w "$tmp/alone/projet_cintrelle.exe" 2>/dev/null) » est introuvable"
for words in '' '--' '-style fusion'; do
  read -r -a list <<<"$words"
  (cd "$tmp/alone" && wine ./projet_cintrelle.com "${list[@]}" >out 2>err </dev/null)
  status=$?
  [ "$status" = 1 ] || fail "projet_cintrelle.com $words alone: status $status, not 1"
  [ ! -s "$tmp/alone/out" ] || fail "projet_cintrelle.com $words alone wrote $(cat "$tmp/alone/out")"
  [ "$(cat "$tmp/alone/err")" = "$expected" ] ||
    fail "projet_cintrelle.com $words alone said '$(cat "$tmp/alone/err")', not '$expected'"
done

# L'atelier: the load check, the shop's listing and tables, the chart from
# Rm. With no shop of either's own (the listing names the default file, each
# system's own place: not compared).
cat >"$tmp/atelier.json" <<'SHOP'
{
  "version": 1,
  "presses": [{"nom": "PPE 100", "capacite": 100, "longueur_utile": 3100, "marge": 20},
              {"nom": "Petite", "capacite": 35, "longueur_utile": 1250}],
  "matrices": [{"nom": "V16 88°", "ve": 16, "angle": 88, "charge": 60},
               {"nom": "V25", "ve": 25, "angle": 30, "charge": 40.5}],
  "poincons": [{"nom": "P88", "rayon": 0.8, "angle": 88, "charge": 100}],
  "materiaux": [{"designation": "Inox maison", "re": 250, "rm_min": 600, "rm_max": 720}],
  "deductions": [{"materiau": "S235", "delta_l": -3.9}]
}
SHOP
for words in 'verifier --epaisseur 2 --ve 16 --rm 450' \
             'verifier --epaisseur 2 --ve 16 --longueur 3000 --materiau 1.4301 --capacite 100 --format json' \
             'verifier --atelier atelier.json --epaisseur 3 --ve 25 --rm 750 --presse Petite --format csv' \
             'verifier --atelier atelier.json --epaisseur 2 --ve 16 --materiau Inox\ maison --poincon P88' \
             'verifier --atelier atelier.json --presse Grande' 'verifier --atelier absent.json' \
             'verifier --atelier atelier.json --rm 4,5' 'atelier --atelier atelier.json' \
             'atelier --atelier atelier.json --format json' \
             'atelier --atelier atelier.json --table matrices --exporter -' \
             'atelier --format csv' 'abaque --force rm --rm 750 --format csv' \
             'abaque --force rm --materiau 1.4301 --angle 120 --format csv' 'abaque --force rm --format csv'; do
  eval "list=($words)"
  compare "words_$compared" "${list[@]}" </dev/null
done
compare check_lot verifier --lot - --atelier atelier.json < <(printf '%s\n' \
  'ref,epaisseur,ve,longueur,rm,presse,materiau,charge_matrice' '1,2,16,1000,450,PPE 100,,' \
  '2,3,25,1000,750,Petite,,' '3,2,16,3200,,PPE 100,Inox maison,' '4,x,16,,,,,' '5,2,16,,,,,-3')
# A table imported by each program into a shop of its own: the same file,
# and the same .bak.
printf 'nom,ve,charge\nV40,40,90\nV50,50,\n' >"$tmp/dies.csv"
for side in linux windows; do
  cp "$tmp/atelier.json" "$tmp/$side.json"
done
(cd "$tmp" && "$linux_program" atelier --atelier linux.json --table matrices --importer dies.csv)
(cd "$tmp" && wine "$windows_program" atelier --atelier windows.json --table matrices \
   --importer dies.csv)
cmp -s "$tmp/linux.json" "$tmp/windows.json" || fail "atelier --importer: the shop differs from Linux's"
cmp -s "$tmp/linux.json.bak" "$tmp/windows.json.bak" || fail "atelier --importer: the .bak differs"
cmp -s "$tmp/windows.json.bak" "$tmp/atelier.json" || fail "atelier --importer: the .bak is not the old file"

# The shop's measured deductions: le développé takes them for the bends they
# match, on one part, in a batch (a French spreadsheet's too) and in a
# blank; a calibration writes the same shop file on both systems.
cat >"$tmp/mesures.json" <<'SHOP'
{
  "version": 1,
  "materiaux": [{"designation": "Inox maison", "re": 250, "rm_min": 600, "rm_max": 720}],
  "deltal_mesures": [
    {"materiau": "S235JR", "epaisseur": 2, "ve": 16, "angle": 90, "deltal": -4.1},
    {"materiau": "S235JR", "epaisseur": 2, "ve": 16, "angle": 120, "deltal": -2.05},
    {"materiau": "Inox maison", "epaisseur": 1.5, "ve": 12, "angle": 135.5, "deltal": -1.45,
     "note": "essai"}
  ]
}
SHOP
for words in 'developpe --atelier mesures.json --epaisseur 2 --ve 16 --cotes 50.1,100,49.9 --angles 90,135 --materiau s235jr'              'developpe --atelier mesures.json --epaisseur 2 --ve 16 --cotes 50,100,50 --angles 90,120 --materiau S235JR --format csv'              'developpe --atelier mesures.json --epaisseur 1.5 --ve 12 --cotes 40,40 --angles 135.5 --materiau Inox\ maison --format json'              'developpe --atelier mesures.json --epaisseur 2 --ve 16 --cotes 50,100,50 --angles 90,90 --materiau S235JR --format dxf'              'developpe --atelier mesures.json --cotes 50,100 --angles 90 --materiau Zinc'              'atelier --atelier mesures.json' 'atelier --atelier mesures.json --table deltal_mesures --exporter - --separateur \;'; do
  eval "list=($words)"
  compare "words_$compared" "${list[@]}" </dev/null
done
compare measured_lot developpe --lot - --atelier mesures.json < <(printf '%s\n' \
  'ref,materiau,epaisseur,ve,cotes,angles' 'A,S235JR,2,16,"50,100,50","90,120"' \
  'B,Inox maison,1.5,12,"40,40",135.5' 'C,,2,16,"50,100",90' 'D,Zinc,2,16,"50,100",90')
compare measured_lot_json developpe --lot - --format json --atelier mesures.json \
  < <(printf 'ref;materiau;epaisseur;ve;cotes;angles\nA;S235JR;2;16;"50,1;100;49,9";"90;135"\n')
compare calibration_kept developpe --etalonner --flan 145.8 --cotes 50,100 --angles 90 \
  --materiau S235JR --epaisseur 2 --ve 16 --atelier mesures.json </dev/null
for side in linux windows; do
  mkdir -p "$tmp/$side-calibration"
done
calibrate=(developpe --etalonner --flan 779.7 --cotes '400.1,383.7' --angles 120 --materiau DC01
           --epaisseur 3 --ve 25 --atelier atelier.json)
(cd "$tmp/linux-calibration" && "$linux_program" "${calibrate[@]}" >out 2>err)
(cd "$tmp/windows-calibration" && wine "$windows_program" "${calibrate[@]}" >out 2>err)
for what in out err atelier.json; do
  cmp -s "$tmp/linux-calibration/$what" "$tmp/windows-calibration/$what" ||
    fail "developpe --etalonner: its $what differs from Linux's"
done
(cd "$tmp/windows-calibration" && wine "$windows_program" developpe --cotes 400.1,383.7 --angles 120 \
   --materiau DC01 --epaisseur 3 --ve 25 --atelier atelier.json --format csv >piece.csv 2>&1)
grep -q ',779.7,$' "$tmp/windows-calibration/piece.csv" ||
  fail "developpe on the test piece's tools did not give its blank back: $(cat "$tmp/windows-calibration/piece.csv")"
echo "command line: $compared runs compared with Linux's, $parts random parts" \
     "($failed_rows of them failing alike) with seed $seed ($((SECONDS - started)) s)"

# --- The installer -------------------------------------------------------------------
started=$SECONDS
msi=$(find "$build" -maxdepth 1 -name 'projet_cintrelle-*-x64.msi' | head -n 1)
installed="$WINEPREFIX/drive_c/Program Files/Calculateur de pliage"
if [ -z "$msi" ]; then
  fail "no installer in $build"
elif ! wine msiexec /i "$(winepath -w "$msi")" /qn; then
  fail "msiexec /i failed"
else
  [ -f "$installed/projet_cintrelle.com" ] || fail "the installer put no command line in $installed"
  [ -f "$installed/projet_cintrelle.exe" ] || fail "the installer put no window in $installed"
  entry=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Calculateur de pliage.lnk')
  [ -n "$entry" ] || fail "no Start menu entry"
  # The entry opens the window, by its Windows path.
  [ -n "$entry" ] && { grep -aq 'projet_cintrelle.exe' "$entry" || fail "the Start menu entry opens no window"; }
  wine "$installed/projet_cintrelle.com" --version >"$tmp/installed.out" 2>&1
  grep -q '^projet_cintrelle (Calculateur de pliage) ' "$tmp/installed.out" ||
    fail "the installed program said $(cat "$tmp/installed.out")"
  wine msiexec /x "$(winepath -w "$msi")" /qn || fail "msiexec /x failed"
  [ ! -e "$installed" ] || fail "the uninstaller left $(find "$installed" | head -3)"
  left=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Calculateur de pliage*')
  [ -z "$left" ] || fail "the uninstaller left $left"
  echo "installer: installed, run, uninstalled without a trace ($((SECONDS - started)) s)"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s) under wine" >&2
  exit 1
fi
echo "OK: the Windows version under wine"
