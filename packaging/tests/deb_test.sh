#!/usr/bin/env bash
# Builds the Debian package from the build tree with CPack into a temporary
# folder, then checks its control fields and, unpacked, its files.
# Usage: deb_test.sh <cpack> <build dir> <app id> <package name> <version>
#          <icon sizes> <printing module, from the prefix> <printing module, from the program's folder>
set -euo pipefail
# fail and require_tools, shared with the test scripts.
# shellcheck source=../../tests/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../tests/lib/common.sh"
cpack_command=$1
build_dir=$2
app_id=$3
package=$4
version=$5
icon_sizes=$6
module=$7
module_from_program=$8
here=$(cd "$(dirname "$0")" && pwd)

require_tools 'scripts/install-deps.sh installs them' dpkg dpkg-deb dpkg-shlibdeps

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack_command" --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/out"

arch=$(dpkg --print-architecture)
deb=$work/out/${package}_${version}_$arch.deb
if [ ! -f "$deb" ]; then
  echo "FAIL: no $(basename "$deb") in the CPack output:" >&2
  ls -l "$work/out" >&2
  exit 1
fi

# Every fault is counted and the checks go on: the report names them all.
keep_going=1
failures=0

field() { dpkg-deb -f "$deb" "$1"; }
echo "== Control fields"
dpkg-deb -f "$deb"

[ "$(field Package)" = "$package" ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = science ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"

# Depends: exactly what dpkg-shlibdeps finds for the packaged program and its
# printing module (the minimal versions that provide the symbols they use),
# which must name each Qt 6 library they link, versioned, and the C and C++
# runtimes.
dpkg-deb -x "$deb" "$work/root"
entries() { tr ',' '\n' | sed 's/^ *//; s/ *$//' | sed '/^$/d' | sort; }
depends=$(field Depends | entries)
mkdir -p "$work/shlibdeps/debian"
: >"$work/shlibdeps/debian/control"
found=$(cd "$work/shlibdeps" &&
        dpkg-shlibdeps -O --ignore-missing-info "$work/root/usr/bin/projet_cintrelle" \
          "$work/root/usr/$module" |
        sed -n 's/^shlibs:Depends=//p' | entries)
diff -u <(echo "$found") <(echo "$depends") ||
  fail "Depends differs from what dpkg-shlibdeps finds (- found, + Depends)"
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
  grep -Eq "^$library \(>= 6\.[0-9]" <<<"$depends" ||
    fail "Depends lacks $library (>= 6.x)"
done
for library in libc6 'libstdc\+\+6'; do
  grep -Eq "^$library( |$)" <<<"$depends" || fail "Depends lacks $library"
done
# The window's faces: recommended, not required.
for font in fonts-wine fonts-urw-base35; do
  field Recommends | tr ',' '\n' | sed 's/^ *//' | grep -Eq "^$font( |\$)" ||
    fail "Recommends lacks $font"
done
grep -Eq '^fonts-wine( |$)' <<<"$depends" && fail "fonts-wine is in Depends, not Recommends"

# Description: a synopsis of at most 80 characters, then a long text.
description=$(field Description)
synopsis=$(head -n 1 <<<"$description")
{ [ -n "$synopsis" ] && [ "${#synopsis}" -le 80 ]; } || fail "synopsis '$synopsis' is empty or too long"
[ "$(wc -l <<<"$description")" -ge 3 ] || fail "no long description"
[ "$(sed -n '2s/^ *//p' <<<"$description")" != "$synopsis" ] ||
  fail "the long description repeats the synopsis"

# Every member belongs to root.
echo "== Contents"
dpkg-deb -c "$deb"
while IFS= read -r line; do
  fail "not owned by root: $line"
done < <(dpkg-deb -c "$deb" | awk '$2 != "root/root"')

bash "$here/check_installed_tree.sh" "$work/root" "$app_id" "$icon_sizes" "$module" \
  "$module_from_program" || failures=$((failures + 1))

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s) in $(basename "$deb")" >&2
  exit 1
fi
echo "OK: $(basename "$deb")"
