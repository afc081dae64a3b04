#!/usr/bin/env bash
# qlcheck's cost per menu and peak memory over fleets of 10, 100 and 1,000 generated menus, without
# screens (not a test): builds the native qlcheck and runs scripts/bench_fleet.py on it. Extra
# arguments go to the script (--sizes, --big-file).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset native >/dev/null
cmake --build --preset native --target qlcheck -j2 >/dev/null
exec /usr/bin/python3 -B scripts/bench_fleet.py --qlcheck build/native/tools/qlcheck/qlcheck "$@"
