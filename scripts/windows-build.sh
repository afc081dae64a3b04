#!/usr/bin/env bash
# Builds the given targets of the Windows build that this host's Wine can run and prints that
# build's folder: the 32-bit product, or the same source for 64-bit Windows where Wine cannot
# run 32-bit programs. Build output goes to stderr.
#   scripts/windows-build.sh TARGET...
set -euo pipefail
cd "$(dirname "$0")/.."
preset=win32
scripts/wine-runs-32bit.sh || preset=win64
cmake --preset "$preset" >&2
cmake --build --preset "$preset" -j"$(nproc)" --target "$@" >&2
echo "build/$preset"
