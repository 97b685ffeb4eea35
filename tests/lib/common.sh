# shellcheck shell=bash
# What every test and bench script shares: saying a fault and ending, checking
# that the tools it runs are installed, and starting a private X session (the
# X pieces themselves are in x_session.sh, sourced here).
#
# Sourced, not executed; each script finds it from its own place, e.g.
#   # shellcheck source=../lib/common.sh
#   . "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
# Safe under set -u and set -e. Defines functions only.

# shellcheck source=x_session.sh
. "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

# fail MESSAGE...: says the fault on standard error, after the script's step
# when it names one ($step), runs report_failure when one is defined (that of
# x_test.sh, or the script's own: its logs, a screenshot), and ends the
# script with status 1.
# A script that goes on after a fault, to report them all, sets
# keep_going=1: fail then only counts the fault in $failures.
fail() {
  if [ -n "${step:-}" ]; then
    echo "FAIL [$step]: $*" >&2
  else
    echo "FAIL: $*" >&2
  fi
  if [ "${keep_going:-0}" = 1 ]; then
    failures=$((${failures:-0} + 1))
    return 0
  fi
  if declare -F report_failure >/dev/null; then report_failure; fi
  exit 1
}

# require_tools HINT TOOL...: each TOOL is a command on the PATH, or a path to
# an executable file. When any is missing, names them all with HINT (what
# installs them) and ends the script with status 1.
require_tools() {
  local hint=$1 tool
  local missing=()
  shift
  for tool in "$@"; do
    if [[ $tool == */* ]]; then
      [ -x "$tool" ] || missing+=("$tool")
    else
      command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "FAIL: ${0##*/} needs ${missing[*]} ($hint)" >&2
  exit 1
}

# start_x_session DIR LIMIT SIZE [XVFB_OPTION...]: a private Xvfb with one
# screen of SIZE (WIDTHxHEIGHTxDEPTH), no TCP, on a free display that is
# exported as DISPLAY, and openbox on it; fails the script when either has not
# started within LIMIT seconds. Sets xvfb_pid and wm_pid, for the caller's
# cleanup to stop.
start_x_session() {
  local dir=$1 limit=$2 size=$3
  shift 3
  if ! start_private_xvfb "$dir" "$limit" Xvfb -screen 0 "$size" -nolisten tcp "$@"; then
    [ -n "$xvfb_pid" ] || cat "$dir/xvfb.log" >&2  # it ended: what it said before
    fail "$xvfb_error"
  fi
  export DISPLAY=$xvfb_display
  start_openbox "$dir" "$limit" || fail "$wm_error"
}

# page_text PDF: a page's text as both platforms' pages are held to each
# other: pdftotext's words in the order they are drawn (-raw), Qt's
# ligatures (ﬀ, ﬁ, ﬂ, ﬃ, ﬄ) read as their letters.
page_text() { pdftotext -raw "$1" - | sed 's/ﬀ/ff/g; s/ﬁ/fi/g; s/ﬂ/fl/g; s/ﬃ/ffi/g; s/ﬄ/ffl/g'; }
