#!/usr/bin/env python3
"""Shows QLauncher.exe with a menu under Wine in a virtual desktop and takes a screenshot.

    show_launcher.py --build build/win64 --menu examples/menu.txt

The launcher starts in the menu's folder, so relative image paths in the menu resolve. On a
reachable $DISPLAY it stays up until it is closed; otherwise it runs on a private Xvfb, which
ends after the screenshot. The Wine prefix is kept in the build folder for the next run.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from qlharness import wine  # noqa: E402
from qlharness.display import PrivateDisplay  # noqa: E402
from qlharness.screen import Screenshot  # noqa: E402
from qlharness.waiting import wait_until  # noqa: E402


def reachable(display):
    return subprocess.run(["xdpyinfo", "-display", display], capture_output=True).returncode == 0


def launcher_up(prefix, window_spy, display):
    out = subprocess.run(prefix.command(window_spy), env=prefix.env(display), capture_output=True, timeout=120).stdout
    snapshot = json.loads(out.decode("utf-8"))
    return any(w["hwnd"] == snapshot["launcher"] and w["visible"] and w["maximised"] for w in snapshot["windows"])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--menu", required=True)
    args = parser.parse_args()
    exe = os.path.abspath(os.path.join(args.build, "app", "QLauncher.exe"))
    programs = os.path.abspath(os.path.join(args.build, "tests", "e2e", "programs"))
    window_spy = os.path.join(programs, "WindowSpy.exe")
    menu = os.path.abspath(args.menu)

    prefix = wine.WinePrefix(os.path.join(args.build, "run-prefix"), wine.pe_architecture(exe))
    if not os.path.isdir(prefix.directory):
        print(f"Creating the Wine prefix {prefix.directory} (once) ...", file=sys.stderr)
        prefix.create()
    # Wine's own subst.exe does nothing; ours really maps K:, so entries on K: start.
    shutil.copyfile(os.path.join(programs, "SubstDouble.exe"), prefix.drive_c("windows", "system32", "subst.exe"))
    launcher_env = prefix.env(display=None)
    launcher_env["WINEDLLOVERRIDES"] += ";subst.exe=n"

    own_display = None
    display = os.environ.get("DISPLAY")
    if not display or not reachable(display):
        width, height = wine.DESKTOP_SIZE
        own_display = PrivateDisplay(width, height, os.path.join(args.build, "run-xvfb.log")).start()
        display = own_display.name

    launcher_env["DISPLAY"] = display
    launcher = subprocess.Popen(prefix.command(exe, "-f" + wine.windows_path(menu)), env=launcher_env,
                                cwd=os.path.dirname(menu))
    try:
        wait_until(lambda: launcher.poll() is not None or launcher_up(prefix, window_spy, display), 120,
                   "the launcher window", interval=0.5)
        if launcher.poll() is not None:
            print(f"The launcher ended early (exit code {launcher.returncode}).", file=sys.stderr)
            return 1
        screenshot = os.path.abspath(os.path.join(args.build, "launcher-screenshot.png"))
        Screenshot.capture(display, screenshot)
        print(screenshot)
        if own_display is None:
            launcher.wait()
    finally:
        if own_display is not None:
            prefix.kill_server()
            own_display.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
