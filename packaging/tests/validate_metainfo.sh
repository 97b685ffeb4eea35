#!/usr/bin/env bash
# appstreamcli must accept the metainfo without any issue above the pedantic
# level, offline, and its newest release must be the project's version.
# Usage: validate_metainfo.sh <file.metainfo.xml> <project version>
set -euo pipefail
# require_tools, shared with the test scripts.
# shellcheck source=../../tests/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../tests/lib/common.sh"
metainfo=$1
version=$2

require_tools 'scripts/install-deps.sh installs it' appstreamcli

appstreamcli validate --no-net --strict --pedantic --explain "$metainfo"

# Releases are listed newest first.
newest=$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" | head -n 1 |
         sed 's/.*version="\([^"]*\)".*/\1/')
if [ "$newest" != "$version" ]; then
  echo "FAIL: the newest release in the metainfo is '$newest', the project is $version" >&2
  exit 1
fi
echo "OK: $metainfo, release $version"
