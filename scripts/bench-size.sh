#!/usr/bin/env bash
# Size benchmark (not a test): builds QLauncher.exe and qlcheck.exe as they ship (release,
# stripped) and prints their sizes and their parts, so that a lost size gain shows.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=$(scripts/windows-build.sh QLauncher qlcheck)
exec /usr/bin/python3 -B scripts/bench_size.py "$build/app/QLauncher.exe" "$build/app/qlcheck.exe"
