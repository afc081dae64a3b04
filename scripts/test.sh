#!/usr/bin/env bash
# Builds everything and runs every test: unit tests, the fuzz run, and the end-to-end tests under Wine.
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

cmake --preset win32
cmake --build --preset win32 -j"$(nproc)"
ctest --preset win32
