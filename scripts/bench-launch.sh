#!/usr/bin/env bash
# Launch-overhead benchmark (not a test): real double-clicks under Wine, from the double-click
# to the started program and from its end back to the maximised launcher. Extra arguments go
# to scripts/bench_launch.py (for example --runs 20).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=$(scripts/windows-build.sh QLauncher e2e_FakeCompanion e2e_WindowSpy e2e_WindowSpyHook e2e_Probe e2e_FakeSubst \
  e2e_LaunchWatch)
exec /usr/bin/python3 -B scripts/bench_launch.py --build "$build" "$@"
