#!/usr/bin/env bash
# Start-up benchmark (not a test): the launcher with the example menu against the floor dialogs,
# each from process start to a maximised window, in the same Wine. Extra arguments go to
# scripts/bench_startup.py (for example --runs 30).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=$(scripts/windows-build.sh QLauncher e2e_FakeCompanion e2e_FloorDialog e2e_PlatformFloorDialog)
exec /usr/bin/python3 -B scripts/bench_startup.py --build "$build" "$@"
