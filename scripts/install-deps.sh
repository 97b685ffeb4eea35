#!/usr/bin/env bash
# Installs the Debian 12 packages the calculator needs to build, run and test.
# Idempotent and quick when everything is already there.
set -euo pipefail

packages=(
  # Build, and the checks of the sources and the shell scripts
  g++ cmake ninja-build pkg-config git clang-format shellcheck
  # The window
  qt6-base-dev qt6-translations-l10n libgl-dev fonts-wine fonts-urw-base35 fonts-dejavu-core
  # Tests and benchmarks; MPFR, the sine's reference in the tests only
  libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev
  # The pictures repainted on emulated processors
  qemu-user
  # Locale sources, built by the tests into a folder of their own
  locales
  # Fuzz targets (libFuzzer, sanitizers)
  clang libclang-rt-14-dev
  # Tests on a real X display
  xvfb xdotool openbox x11-utils xauth imagemagick
  # The bending chart read back from its PDF
  poppler-utils
  # Accessibility test: the window read through AT-SPI
  dbus at-spi2-core python3-pyatspi
  # The command line's tests: the chart's PDF read back, what each command
  # loads, the manual page
  poppler-utils strace man-db
  # Packaging and its tests
  desktop-file-utils appstream dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
