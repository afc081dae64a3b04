#!/usr/bin/env bash
# Builds everything and runs every test: unit tests, the fuzz run, the package, and the
# end-to-end tests of the real exe under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

cmake --preset native
cmake --build --preset native -j"$(nproc)"
ctest --preset native

# The configuration reader under libFuzzer with sanitizers, for about a minute.
cmake --preset fuzz
cmake --build --preset fuzz -j"$(nproc)"
ctest --preset fuzz

# The product: 32-bit Windows, and its package.
cmake --preset win32
cmake --build --preset win32 -j"$(nproc)"
cmake --build --preset win32 --target package

if scripts/wine-runs-32bit.sh; then
  ctest --preset win32
else
  # This kernel cannot run 32-bit Linux programs, so neither can Wine's 32-bit loader: the
  # end-to-end tests drive the same source built for 64-bit Windows instead.
  echo "Wine cannot run 32-bit programs on this host: end-to-end tests run on the 64-bit build." >&2
  ctest --preset win32 -E '^e2e\.'
  cmake --preset win64
  cmake --build --preset win64 -j"$(nproc)"
  cmake --build --preset win64 --target package
  ctest --preset win64
fi
