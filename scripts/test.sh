#!/usr/bin/env bash
# Checks the sources' format and every shell script; builds and runs every
# test: once normally, once cross-built for Windows under wine (against the
# normal build's command line), once under AddressSanitizer and
# UndefinedBehaviorSanitizer; builds once more with clang, warnings as errors;
# then runs the fuzz targets for a few seconds each. A skipped test fails the
# run, as does a test listed by a byte dump instead of its name.
# Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export CTEST_OUTPUT_ON_FAILURE=1

echo "== Source format"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "sources follow .clang-format"

echo "== Shell scripts"
# Every *.sh file, and every other file whose first line starts a shell.
scripts=()
while IFS= read -r -d '' file; do
  if [[ $file == *.sh ]] || head -n 1 "$file" | grep -qE '^#!.*[/ ](ba|da|k)?sh( |$)'; then
    scripts+=("$file")
  fi
done < <(git ls-files -z)
shellcheck "${scripts[@]}"
echo "${#scripts[@]} shell scripts pass shellcheck (.shellcheckrc)"

# Runs ctest; fails when a test was skipped: a test that never runs proves
# nothing. Parameterised tests must list their rows by name.
run_tests() {
  local build=$1 log
  shift
  if ctest --test-dir "$build" -N | grep -E 'GetParam\(\) = [0-9]+-byte object'; then
    echo "FAIL: rows listed as byte dumps: give their type a PrintTo" >&2
    exit 1
  fi
  log=$(mktemp)
  ctest --test-dir "$build" "$@" | tee "$log"
  if grep -q '(Skipped)' "$log"; then
    echo "FAIL: skipped tests" >&2
    exit 1
  fi
  rm -f "$log"
}

echo "== Normal build"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCINTRELLE_WERROR=ON
cmake --build build/release -j"$jobs"
run_tests build/release -j"$jobs"

echo "== Windows version: cross-built with mingw-w64, tested under wine"
bash scripts/build-windows.sh --tests
bash tests/windows/wine_test.sh build/windows build/release/app/projet_cintrelle
bash tests/e2e/win32_window_test.sh build/windows/win32/projet_cintrelle.exe

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCINTRELLE_SANITIZE=ON \
  -DCINTRELLE_WITH_BENCH=OFF -DCINTRELLE_WERROR=ON
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0 \
  run_tests build/sanitize -j"$jobs" --exclude-regex '^packaging_'

echo "== clang build, warnings as errors"
cmake -S . -B build/clang -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCINTRELLE_WERROR=ON \
  -DCINTRELLE_WITH_BENCH=OFF
cmake --build build/clang -j"$jobs"

echo "== Fuzz targets: clang, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer"
cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
cmake --build build/fuzz -j"$jobs"
bash fuzz/run.sh 5
