#!/usr/bin/env bash
# The layers as the compiler sees them: every #include of every source file
# in the program's folders against the include rules of docs/architecture.md
# (the fenced block after its "The include rules" heading, read here, so that
# the map and the check cannot drift apart). A folder of sources without a
# rule fails too.
#
#   tests/layers/include_rules_test.sh [SOURCE_DIR]
set -euo pipefail
source_dir=${1:-$(dirname "$0")/../..}
cd "$source_dir"

# Rule lines: "folder  allowed folders and toolkits...", "-" for none.
rules=$(awk '/^## The include rules/ { heading = 1; next }
             heading && /^```/ { if (inside) exit; inside = 1; next }
             inside && NF && $1 !~ /^#/' docs/architecture.md)
if [[ -z $rules ]]; then
  echo "FAIL: no include rules in docs/architecture.md" >&2
  exit 1
fi
declare -A allowed
while read -r folder rest; do
  allowed[$folder]=" $folder ${rest//-/} "
done <<<"$rules"

# The headers of each toolkit: Qt's, and the window headers of Win32
# (<windows.h> alone is the system's, which the command line uses too).
toolkit_of() {
  case $1 in
    Q* ) echo Qt ;;
    commctrl.h | commdlg.h | windowsx.h | shellapi.h | shlobj.h | uxtheme.h | dwmapi.h | oleacc.h)
      echo Win32 ;;
  esac
}

# The sources, as git lists them; every file when the tree is no clone.
source_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- '*.h' '*.cpp' '*.h.in' '*.cpp.in'
  else
    find . -path ./build -prune -o -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \
      -o -name '*.cpp.in' \) -printf '%P\0'
  fi
}

failures=0 files=0
while IFS= read -r -d '' file; do
  folder=${file%%/*}
  case $folder in bench | fuzz | tests | cmake | packaging | docs | scripts) continue ;; esac
  if [[ -z ${allowed[$folder]+set} ]]; then
    echo "FAIL: $file: the folder $folder/ has no include rule" >&2
    failures=$((failures + 1))
    continue
  fi
  files=$((files + 1))
  line_number=0
  while IFS= read -r line; do
    line_number=$((line_number + 1))
    [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\">]+) ]] || continue
    target=${BASH_REMATCH[2]} needed=
    if [[ ${BASH_REMATCH[1]} == '"' && $target == */* ]]; then
      needed=${target%%/*}
      [[ -n ${allowed[$needed]+set} ]] || needed=
    elif [[ ${BASH_REMATCH[1]} == '<' ]]; then
      needed=$(toolkit_of "$target")
    fi
    if [[ -n $needed && ${allowed[$folder]} != *" $needed "* ]]; then
      echo "FAIL: $file:$line_number includes $target; $folder/ may include:${allowed[$folder]% }" >&2
      failures=$((failures + 1))
    fi
  done <"$file"
done < <(source_files)

if ((failures > 0)); then
  echo "$failures include(s) against the layers" >&2
  exit 1
fi
echo "the includes of $files files follow the layers"
