#!/usr/bin/env bash
# Every text the command line's end-to-end test reaches, in English: its
# commands run through a wrapper that asks for English (by --langue en, or by
# an English session) and keeps what each one writes, the chart's PDF text and
# the DXF's texts too; tests/e2e/french_left.py then fails on any French left
# (accents, « », words that cannot be English). The script's own checks
# expect French and are not this test's.
#
#   english_scan_test.sh PROGRAM MANUAL_PAGE option|session
set -uo pipefail
# shellcheck source=../lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
program=${1:?usage: $0 PROGRAM MANUAL_PAGE option|session}
man_page=${2:?usage: $0 PROGRAM MANUAL_PAGE option|session}
mode=${3:?usage: $0 PROGRAM MANUAL_PAGE option|session}
case $mode in option | session) ;; *) echo "usage: $0 PROGRAM MANUAL_PAGE option|session" >&2; exit 2 ;; esac
require_tools 'scripts/install-deps.sh installs them' pdftotext iconv python3
here=$(dirname "${BASH_SOURCE[0]}")
program=$(realpath "$program")

tmp=$(mktemp -d "${TMPDIR:-/tmp}/english_scan_test.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/log"
keep_going=1
failures=0

# The wrapper: the real program in English, its words, standard output and
# error kept (the first 2 MB of each: a million rows say nothing more), then
# the text of a PDF or a DXF it wrote with -o.
cat >"$tmp/projet_cintrelle" <<EOF
#!/usr/bin/env bash
log=\$(mktemp -d "$tmp/log/run.XXXXXX")
printf '%s\n' "\$@" >"\$log/words"
if [ "$mode" = option ]; then
  set -- --langue en "\$@"
else
  unset LANGUAGE LC_ALL LC_MESSAGES
  export LANG=en_US.UTF-8
fi
keep() { tee --output-error=warn-nopipe >(head -c 2000000 >"\$log/\$1"); }
"$program" "\$@" > >(keep out) 2> >(keep err >&2)
status=\$?
wait
if [ "\$(head -c 4 "\$log/out" 2>/dev/null)" = %PDF ]; then
  pdftotext -layout "\$log/out" "\$log/pdf" 2>/dev/null
fi
previous=
for word in "\$@"; do
  if [ "\$previous" = -o ] && [ -f "\$word" ]; then
    case \$word in
      *.pdf) pdftotext -layout "\$word" "\$log/pdf" 2>/dev/null ;;
      *.dxf) iconv -f CP1252 -t UTF-8 "\$word" >"\$log/dxf" 2>/dev/null ;;
    esac
  fi
  previous=\$word
done
exit "\$status"
EOF
chmod +x "$tmp/projet_cintrelle"

echo "the command line's end-to-end commands, in English ($mode)"
bash "$here/command_line_test.sh" "$tmp/projet_cintrelle" "$man_page" >"$tmp/run.log" 2>&1
# A DXF blank and the chart from Rm, which the script writes in French only
# as bytes it does not read back.
"$tmp/projet_cintrelle" developpe --cotes 50,100,50 --angles 90,90 --sens h,b --reference U1 \
  --materiau S235JR --format dxf -o "$tmp/blank.dxf" >/dev/null 2>&1
"$tmp/projet_cintrelle" abaque --force rm --materiau 1.4301 --format pdf -o "$tmp/chart.pdf" \
  >/dev/null 2>&1

runs=$(find "$tmp/log" -mindepth 1 -maxdepth 1 -type d | wc -l)
[ "$runs" -ge 50 ] || fail "only $runs commands reached the wrapper (the script's log: $(tail -c 500 "$tmp/run.log"))"
python3 "$here/french_left.py" "$tmp/log" || fail "French left in an English command line"
exit "$failures"
