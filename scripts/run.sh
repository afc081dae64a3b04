#!/usr/bin/env bash
# Shows the 32-bit launcher with the example menu under Wine, in a virtual desktop: on the
# current X display when $DISPLAY is set and reachable (until the launcher is closed), otherwise
# on a private Xvfb. Prints the path of a screenshot taken once the window is up. Arguments go
# to scripts/show_launcher.py (for example --prefix DIR for another Wine prefix).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=$(scripts/windows-build.sh QLauncher e2e_WindowSpy e2e_WindowSpyHook e2e_FakeSubst)
exec /usr/bin/python3 -B scripts/show_launcher.py --build "$build" --menu examples/menu.txt "$@"
