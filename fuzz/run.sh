#!/usr/bin/env bash
# Runs every fuzz target built in build/fuzz for a bounded time, over its seed
# corpus, after replaying the inputs kept under fuzz/regressions/<target>/.
#
#   bash fuzz/run.sh [seconds per target] [extra libFuzzer options...]
#
# New inputs go to a scratch folder, never into fuzz/corpus; a failing input is
# saved as build/fuzz/artifacts/<target>-crash-<hash>. Prints one line per
# target and exits non-zero when any target fails.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

seconds=${1:-5}
shift || true
build=build/fuzz
targets=(read_real_fuzz read_integer_fuzz format_real_fuzz window_model_fuzz batch_fuzz
         command_line_fuzz flat_length_fuzz part_file_fuzz shop_file_fuzz)

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

mkdir -p "$build/artifacts"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failed=0
for target in "${targets[@]}"; do
  binary=$build/$target
  log=$build/artifacts/$target.log
  if [ ! -x "$binary" ]; then
    echo "fuzz $target: FAILED (not built: $binary)"
    failed=1
    continue
  fi

  # Replay the inputs that once failed.
  regressions=("fuzz/regressions/$target"/*)
  if [ -e "${regressions[0]}" ]; then
    if ! "$binary" "${regressions[@]}" >"$log" 2>&1; then
      echo "fuzz $target: FAILED on a kept regression input (log: $log)"
      grep -E '^\*\*\*|^SUMMARY|^==[0-9]+==ERROR' "$log" | head -5
      failed=1
      continue
    fi
  fi

  options=(-max_total_time="$seconds" -runs=100000000 -timeout=10 -print_final_stats=1
           -artifact_prefix="$build/artifacts/$target-")
  [ -f "fuzz/dicts/$target.dict" ] && options+=(-dict="fuzz/dicts/$target.dict")
  # Only the first 10 bytes of an input are a value.
  [ "$target" = format_real_fuzz ] && options+=(-max_len=10)
  mkdir -p "$scratch/$target"
  start=$(date +%s)
  "$binary" "${options[@]}" "$@" "$scratch/$target" "fuzz/corpus/$target" >"$log" 2>&1
  status=$?
  elapsed=$(( $(date +%s) - start ))
  runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -1)
  if [ "$status" -eq 0 ] && [ -n "$runs" ]; then
    echo "fuzz $target: ok, $runs runs in ${elapsed} s, no failure"
  else
    echo "fuzz $target: FAILED (exit $status after ${elapsed} s; log: $log)"
    grep -E '^\*\*\*|^SUMMARY|^==[0-9]+==ERROR|Test unit written' "$log" | head -8
    failed=1
  fi
done
exit "$failed"
