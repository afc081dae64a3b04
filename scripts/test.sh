#!/usr/bin/env bash
# Builds everything and runs every test: unit tests, the fuzz run, the product and its package,
# and the end-to-end tests of the real 32-bit exe under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

cmake --preset native
cmake --build --preset native -j"$(nproc)"
ctest --preset native

# The configuration reader and the whole qlcheck run under libFuzzer with sanitizers, for about
# half a minute each.
cmake --preset fuzz
cmake --build --preset fuzz -j"$(nproc)"
ctest --preset fuzz

# The product: 32-bit Windows, and its package. Its end-to-end tests run it under a Wine that
# runs 32-bit programs: on a host that cannot execute 32-bit code, Wine 10 in a Debian 13 root
# under qemu-i386, made by the first test (e2e.prefix) once per machine.
cmake --preset win32
cmake --build --preset win32 -j"$(nproc)"
cmake --build --preset win32 --target package
ctest --preset win32
