#!/usr/bin/env bash
# Cross-builds the Windows version on Debian into build/windows/: the command
# line (projet_cintrelle.com, static, no DLL), its installer
# (projet_cintrelle-VERSION-x64.msi) and a zip of it. With --tests, the test
# suites as well (tests/windows/wine_test.sh runs them under wine).
# Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(windows_packages projet_cintrelle_win32)
case "${1:-}" in
  --tests) targets+=(texts_tests calc_tests window_tests cli_tests win32_tests read_accessible_names
    list_window_commands) ;;
  '') ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh windows
cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCINTRELLE_WERROR=ON \
  -DCINTRELLE_GTEST_SOURCE_DIR=/usr/src/googletest
cmake --build build/windows -j"$(nproc)" --target "${targets[@]}"
ls -l build/windows/win32/projet_cintrelle.exe build/windows/projet_cintrelle.com build/windows/projet_cintrelle-*-x64.msi \
  build/windows/projet_cintrelle-*-x64.zip
