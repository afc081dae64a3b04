#!/usr/bin/env bash
# Installs what the builds and tests need, only where it is missing (Debian 12, as root).
# Wine itself: where this host executes 32-bit x86 code, its own Wine from Debian; elsewhere, or
# with QL_WINE=root, Wine 10 in a Debian 13 root under build/, which the tests and scripts/run.sh
# make when they first need it (scripts/make-wine-root.sh, with debootstrap).
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
install_missing() {
  local need=()
  for pkg in "$@"; do have_pkg "$pkg" || need+=("$pkg"); done
  [ ${#need[@]} -eq 0 ] && return 0
  echo "Installing: ${need[*]}" >&2
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}" >&2
}

install_missing cmake g++ make libgtest-dev libbenchmark-dev clang libclang-rt-14-dev clang-format-14 \
                g++-mingw-w64-i686-win32 wixl msitools xvfb xdotool imagemagick x11-utils python3 debootstrap time \
                python3-pil python3-pefile python3-psutil black flake8

# The browser the fleet report's end-to-end test opens its page in, headless; without its
# recommends (fonts, drivers and extensions the page does not need).
if ! have_pkg chromium; then
  echo "Installing: chromium" >&2
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends chromium >&2
fi

# A package can be "installed" with a file of its gone; the cross tools are what the build runs.
for tool in i686-w64-mingw32-g++-win32:g++-mingw-w64-i686-win32 i686-w64-mingw32-ar:binutils-mingw-w64-i686; do
  if ! command -v "${tool%%:*}" >/dev/null; then
    echo "Reinstalling ${tool#*:}: ${tool%%:*} is missing" >&2
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --reinstall "${tool#*:}" >&2
  fi
done

# The Wine the end-to-end tests take (QL_WINE, see tests/e2e/README.md): the root's needs only
# debootstrap above; the host's needs Debian's Wine with its 32-bit half.
wine=$(/usr/bin/python3 -c 'import sys; sys.path.insert(0, "tests/e2e")
from qlharness import wine; print(wine.chosen())')
if [ "$wine" = host ]; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
  fi
  install_missing wine wine32:i386
fi
