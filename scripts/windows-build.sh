#!/usr/bin/env bash
# Builds the given targets of the product's Windows build (32-bit, preset win32) and prints
# that build's folder; build output goes to stderr. The scripts and the tests all run this one.
#   scripts/windows-build.sh TARGET...
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset win32 >&2
cmake --build --preset win32 -j"$(nproc)" --target "$@" >&2
echo "build/win32"
