#!/usr/bin/env bash
# The Windows version under wine, on its own wine prefix, with no display:
#
#   wine_test.sh WINDOWS_BUILD LINUX_PROGRAM
#
# 1. The texts, calc, window, cli and Win32 window test suites, cross-built.
# 2. The command line against the Linux one, byte for byte (standard output,
#    standard error, exit status): random parts in batches (csv and json, from
#    a file and from a pipe), some of them one by one in every format, the
#    chart as csv, the material table, usage errors, --help, --version.
#    CINTRELLE_RANDOM_SEED and CINTRELLE_RANDOM_PARTS set the parts.
# 3. The installer: installed, the program run from where it went, the Start
#    menu entry there, uninstalled, nothing left.
#
# What cannot run under wine stays with the Linux tests:
# - tests/sine: MPFR is not cross-built, and the test sets the x87 unit with
#   glibc's <fpu_control.h>; the sine has no line of its own for Windows.
# - tests/calc's process-locale rows build Linux locales with localedef; the
#   Windows build sets a Windows locale of its own instead (French_France).
# - The Qt window, its toolkit tests and the chart's PDF: no Qt here (the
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

# --- The command line against Linux's ---------------------------------------------
windows_program="$build/console/projet_cintrelle.com"
mkdir -p "$tmp/linux" "$tmp/windows"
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
# -o: a failing chart leaves the file as it was, a good one replaces it
# whole, and no temporary file stays behind.
echo keep >"$tmp/keep.csv"
(cd "$tmp" && wine "$windows_program" abaque --re x --format csv -o keep.csv >/dev/null 2>&1)
[ "$(cat "$tmp/keep.csv")" = keep ] || fail "-o: a failing chart changed the file"
(cd "$tmp" && wine "$windows_program" abaque --format csv -o keep.csv >/dev/null 2>&1)
cmp -s "$tmp/keep.csv" <("$linux_program" abaque --format csv) ||
  fail "-o: a good chart did not replace the file"
[ -z "$(find "$tmp" -maxdepth 1 -name 'keep.csv.*')" ] || fail "-o: a temporary file was left"
# Arguments in UTF-8 whatever the code page: the material's name, quoted back.
compare accents calcul --materiau 'Acier inoxydable à 20 °C' </dev/null
compare header_crlf calcul --lot - < <(printf '\xEF\xBB\xBFepaisseur,angle\r\n2,90\r\n"x",8\r\n')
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
