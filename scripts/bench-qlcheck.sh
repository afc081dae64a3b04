#!/usr/bin/env bash
# qlcheck's report size, time per MB and peak memory on crafted menu files (not a test): builds the native
# qlcheck and runs scripts/bench_qlcheck.py on it. Extra arguments go to the script (--scale, --timeout).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset native >/dev/null
cmake --build --preset native --target qlcheck -j2 >/dev/null
exec /usr/bin/python3 -B scripts/bench_qlcheck.py --qlcheck build/native/tools/qlcheck/qlcheck "$@"
