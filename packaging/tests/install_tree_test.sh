#!/usr/bin/env bash
# Installs the build tree with `cmake --install` into a staging folder under
# the prefix /usr and checks what lands where.
# Usage: install_tree_test.sh <cmake> <build dir> <app id> <icon sizes, comma-separated>
#          <printing module, from the prefix> <printing module, from the program's folder>
set -euo pipefail
cmake_command=$1
build_dir=$2
app_id=$3
icon_sizes=$4
module=$5
module_from_program=$6
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DESTDIR="$work/root" "$cmake_command" --install "$build_dir" --prefix /usr
bash "$here/check_installed_tree.sh" "$work/root" "$app_id" "$icon_sizes" "$module" \
  "$module_from_program"
