#!/usr/bin/env bash
# Installs the Debian 12 packages the calculator needs to build, run and test,
# the Windows version's included; "install-deps.sh windows": only what the
# Windows version needs. Idempotent and quick when everything is already there.
set -euo pipefail

# The Windows version: cross-built with mingw-w64 (posix threads), GoogleTest
# built from Debian's sources, the installer (wixl, msitools), the icon and
# the catalogue of texts (python3); tested under wine.
windows_packages=(
  cmake ninja-build g++-mingw-w64-x86-64-posix googletest python3 wixl msitools
  # The part files' and l'atelier's JSON, header only: its headers alone go into
  # the cross build
  nlohmann-json3-dev
  wine wine64
  # The window's picture and icon (convert), and its test on a private X
  # display, read back through the clipboard
  imagemagick xvfb openbox xdotool x11-utils xclip
)

linux_packages=(
  # Build (python3 compiles the catalogue of texts), and the checks of the
  # sources and the shell scripts
  g++ cmake ninja-build pkg-config git python3 clang-format shellcheck
  # The part files' and l'atelier's JSON, read and written by nlohmann-json
  # (header only)
  nlohmann-json3-dev
  # The window
  qt6-base-dev qt6-translations-l10n libgl-dev fonts-wine fonts-urw-base35 fonts-dejavu-core
  # Tests and benchmarks; MPFR, the sine's reference, and gettext, the PO
  # files checked, in the tests only (the json lines are read back by
  # nlohmann-json, above)
  libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev gettext
  # The pictures repainted on emulated processors
  qemu-user
  # Locale sources, built by the tests into a folder of their own
  locales
  # Fuzz targets (libFuzzer, sanitizers)
  clang libclang-rt-14-dev
  # Tests on a real X display
  xvfb xdotool openbox x11-utils xauth imagemagick
  # The bending chart read back from its PDF, le développé's DXF by a real
  # DXF reader
  poppler-utils python3-ezdxf
  # Accessibility test: the window read through AT-SPI
  dbus at-spi2-core python3-pyatspi
  # The command line's tests: the chart's PDF read back, what each command
  # loads, the manual page
  poppler-utils strace man-db
  # Packaging and its tests
  desktop-file-utils appstream dpkg-dev
)

case "${1:-}" in
  windows) packages=("${windows_packages[@]}") ;;
  '') packages=("${linux_packages[@]}" "${windows_packages[@]}") ;;
  *) echo "usage: $0 [windows]" >&2; exit 2 ;;
esac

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
