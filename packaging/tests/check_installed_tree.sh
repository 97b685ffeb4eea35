#!/usr/bin/env bash
# Checks an installed tree (a staging folder or an unpacked package) whose
# prefix is /usr: exactly the program, its printing module, its manual page,
# its desktop entry, its metainfo and its icons, each in its place, readable
# by all, and naming one another rightly.
# Usage: check_installed_tree.sh <root> <app id> <icon sizes, comma-separated>
#          <printing module, from the prefix> <printing module, from the program's folder>
set -euo pipefail
# fail and require_tools, shared with the test scripts.
# shellcheck source=../../tests/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../tests/lib/common.sh"
root=$1
app_id=$2
IFS=, read -r -a sizes <<<"$3"
module=usr/$4
module_from_program=$5

# Every fault is counted and the checks go on: the report names them all.
keep_going=1
failures=0
require_tools 'scripts/install-deps.sh installs it' appstreamcli

program=usr/bin/projet_cintrelle
man_page=usr/share/man/man1/projet_cintrelle.1.gz
english_man_page=usr/share/man/en/man1/projet_cintrelle.1.gz
desktop=usr/share/applications/$app_id.desktop
metainfo=usr/share/metainfo/$app_id.metainfo.xml
svg=usr/share/icons/hicolor/scalable/apps/$app_id.svg

# Exactly these files, nothing else.
expected=("$program" "$module" "$man_page" "$english_man_page" "$desktop" "$metainfo" "$svg")
for size in "${sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
diff -u <(printf '%s\n' "${expected[@]}" | sort) \
        <(cd "$root" && find . \( -type f -o -type l \) -printf '%P\n' | sort) ||
  fail "the installed files differ from the expected list (- expected, + installed)"

# Modes: the program 0755, every other file 0644, every folder 0755.
while IFS= read -r line; do
  fail "wrong mode: $line"
done < <(cd "$root" && find . -mindepth 1 \
  \( -type d ! -perm 0755 -o -type f -path "./$program" ! -perm 0755 \
     -o -type f ! -path "./$program" ! -perm 0644 \) -printf '%m %P\n')

# The program is an executable ELF file.
if [ ! -f "$root/$program" ] || [ ! -x "$root/$program" ]; then
  fail "$program is not an executable file"
elif [ "$(head -c 4 "$root/$program" | od -An -c | tr -d ' ')" != '177ELF' ]; then
  fail "$program is not an ELF file"
fi

# The printing module is a shared object, where the program looks for it.
if [ ! -f "$root/$module" ] || [ "$(head -c 4 "$root/$module" | od -An -c | tr -d ' ')" != '177ELF' ]; then
  fail "$module is not an ELF file"
elif [ "$(od -An -tu2 -j16 -N2 "$root/$module" | tr -d ' ')" != 3 ]; then
  fail "$module is not a shared object"
fi
grep -aqF "$module_from_program" "$root/$program" ||
  fail "$program does not look for its printing module at $module_from_program"
[ "$(cd "$root/usr/bin" && realpath -m "$module_from_program")" = "$(realpath -m "$root/$module")" ] ||
  fail "$module_from_program, from usr/bin, is not $module"

# The manual pages, French and English: gzip, and man reads each without a
# warning as the page of the program, in section 1; man -L en finds the
# English one under the installed tree.
for page in "$man_page" "$english_man_page"; do
  if [ ! -f "$root/$page" ]; then
    fail "$page is missing"
  elif [ "$(head -c 2 "$root/$page" | od -An -tx1 | tr -d ' \n')" != 1f8b ]; then
    fail "$page is not compressed with gzip"
  else
    man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/$page" 2>&1 >/dev/null)
    [ -z "$man_warnings" ] || fail "$page: man warns: $man_warnings"
    zcat "$root/$page" | grep -q '^\.TH PROJET_CINTRELLE 1 ' || fail "$page is not a section 1 page"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/$page" 2>/dev/null | grep -q '^ *projet_cintrelle - ' ||
      fail "$page does not name projet_cintrelle"
  fi
done
found=$(MANPATH="$root/usr/share/man" man -L en -w projet_cintrelle 2>/dev/null)
[ "$found" = "$root/$english_man_page" ] || fail "man -L en finds ${found:-nothing}, not $english_man_page"
found=$(MANPATH="$root/usr/share/man" man -L fr -w projet_cintrelle 2>/dev/null)
[ "$found" = "$root/$man_page" ] || fail "man -L fr finds ${found:-nothing}, not $man_page"

# A key of the [Desktop Entry] group.
entry() {
  sed -n '/^\[Desktop Entry\]/,/^\[/p' "$root/$desktop" | sed -n "s/^$1=//p"
}

if [ -f "$root/$desktop" ]; then
  [ "$(entry Type)" = Application ] || fail "$desktop: Type is not Application"
  [ "$(entry Terminal)" = false ] || fail "$desktop: Terminal is not false"
  exec_name=$(entry Exec | cut -d' ' -f1)
  [ "$exec_name" = projet_cintrelle ] || fail "$desktop: Exec runs '$exec_name'"
  [ -x "$root/usr/bin/$exec_name" ] || fail "$desktop: Exec '$exec_name' is not in /usr/bin"
  [ "$(entry TryExec)" = "$exec_name" ] || fail "$desktop: TryExec differs from Exec"
  [ "$(entry Icon)" = "$app_id" ] || fail "$desktop: Icon is '$(entry Icon)', not $app_id"
  [ "$(entry Name)" = "Calculateur de pliage" ] || fail "$desktop: Name is '$(entry Name)'"
  [ "$(entry StartupWMClass)" = "$exec_name" ] ||
    fail "$desktop: StartupWMClass is not the program's name"
else
  fail "$desktop is missing"
fi

# Each PNG icon is a PNG of its folder's size.
for size in "${sizes[@]}"; do
  png=usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -f "$root/$png" ] || continue
  if [ "$(head -c 8 "$root/$png" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
    fail "$png is not a PNG file"
    continue
  fi
  # IHDR: width and height, 4 bytes each, big-endian, from byte 16.
  read -r w3 w2 w1 w0 h3 h2 h1 h0 < <(od -An -tu1 -j16 -N8 "$root/$png")
  width=$(((w3 << 24) | (w2 << 16) | (w1 << 8) | w0))
  height=$(((h3 << 24) | (h2 << 16) | (h1 << 8) | h0))
  { [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ]; } ||
    fail "$png is ${width}x${height}, not ${size}x${size}"
done
if [ -f "$root/$svg" ] && ! grep -q '<svg[ >]' "$root/$svg"; then
  fail "$svg is not an SVG picture"
fi

# The metainfo names the id, the desktop entry and the program installed here.
if [ -f "$root/$metainfo" ]; then
  tag() { sed -n "s|.*<$1[^>]*>\\([^<]*\\)</$1>.*|\\1|p" "$root/$metainfo"; }
  [ "$(tag id)" = "$app_id" ] || fail "$metainfo: id is '$(tag id)'"
  [ "$(tag launchable)" = "$app_id.desktop" ] ||
    fail "$metainfo: launchable is '$(tag launchable)', not $app_id.desktop"
  [ "$(tag binary)" = projet_cintrelle ] || fail "$metainfo: provided binary is '$(tag binary)'"
fi

# AppStream's own look at the tree: metainfo, desktop entry and icon together.
if ! appstreamcli validate-tree --no-net --strict --pedantic --explain "$root"; then
  fail "appstreamcli validate-tree rejects the tree"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s) in $root" >&2
  exit 1
fi
echo "OK: installed tree $root"
