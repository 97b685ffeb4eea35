#!/usr/bin/env bash
# desktop-file-validate must find neither errors nor warnings in the desktop
# entry (hints are advice and may stand).
# Usage: validate_desktop_file.sh <file.desktop>
set -euo pipefail
# require_tools, shared with the test scripts.
# shellcheck source=../../tests/lib/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../tests/lib/common.sh"
desktop_file=$1

require_tools 'scripts/install-deps.sh installs it' desktop-file-validate

status=0
report=$(desktop-file-validate "$desktop_file" 2>&1) || status=$?
[ -n "$report" ] && printf '%s\n' "$report"
if [ "$status" -ne 0 ]; then
  echo "FAIL: desktop-file-validate exited with $status" >&2
  exit 1
fi
if grep -E ': (error|warning):' <<<"$report" >/dev/null; then
  echo "FAIL: desktop-file-validate reports errors or warnings" >&2
  exit 1
fi
echo "OK: $desktop_file"
