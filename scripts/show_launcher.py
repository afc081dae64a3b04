#!/usr/bin/env python3
"""Shows QLauncher.exe with a menu under Wine in a virtual desktop and takes a screenshot.

    show_launcher.py --build build/win32 --menu examples/menu.txt [--prefix DIR]

The launcher starts in the menu's folder, so relative image paths in the menu resolve. On a
reachable $DISPLAY it stays up until it is closed; otherwise it runs on a private Xvfb, which
ends after the screenshot. The Wine prefix (default: run-prefix in the build folder) is kept
for the next run. Prints the screenshot's path; the window spy's reading of the launcher at
that moment goes beside it, as JSON.
"""

import argparse
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from qlharness import wine  # noqa: E402
from qlharness.constants import DESKTOP_SIZE  # noqa: E402
from qlharness.desktop import Desktop  # noqa: E402
from qlharness.display import PrivateDisplay  # noqa: E402
from qlharness.screen import Screenshot  # noqa: E402
from qlharness.waiting import WaitTimeout, wait_until  # noqa: E402


def reachable(display):
    return subprocess.run(["xdpyinfo", "-display", display], capture_output=True).returncode == 0


def settled_screenshot(display, save_png, timeout=20):
    """The screen saved once two screenshots in a row agree: the window paints its buttons one
    after another after it shows. After timeout seconds the last one is kept as it is."""
    shots = [Screenshot.capture(display)]

    def settled():
        shots.append(Screenshot.capture(display))
        return shots[-1].rgb == shots[-2].rgb

    try:
        wait_until(settled, timeout, "the launcher's window to finish painting", interval=0.2)
    except WaitTimeout:
        pass
    Screenshot.capture(display, save_png)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--menu", required=True)
    parser.add_argument("--prefix")
    args = parser.parse_args()
    exe = os.path.abspath(os.path.join(args.build, "app", "QLauncher.exe"))
    programs = os.path.abspath(os.path.join(args.build, "tests", "e2e", "programs"))
    menu = os.path.abspath(args.menu)

    prefix = wine.WinePrefix(args.prefix or os.path.join(args.build, "run-prefix"))
    prefix.ensure()
    prefix.kill_server()  # nothing of an earlier run of this prefix is left
    # So that the example's entries on K: really start.
    prefix.place_fake_subst(os.path.join(programs, "FakeSubst.exe"))
    launcher_env = prefix.env()
    launcher_env["WINEDLLOVERRIDES"] += ";" + wine.SUBST_OVERRIDE

    own_display = None
    display = os.environ.get("DISPLAY")
    if not display or not reachable(display):
        width, height = DESKTOP_SIZE
        own_display = PrivateDisplay(width, height, os.path.join(args.build, "run-xvfb.log")).start()
        display = own_display.name

    launcher_env["DISPLAY"] = display
    with open(os.path.join(args.build, "run-launcher.log"), "wb") as log:
        launcher = subprocess.Popen(
            prefix.command(exe, "-f" + wine.windows_path(menu)),
            env=launcher_env,
            cwd=os.path.dirname(menu),
            stdin=subprocess.DEVNULL,
            stdout=log,
            stderr=log,
        )
    try:
        desktop = Desktop(prefix, display, os.path.join(programs, "WindowSpy.exe"))
        try:
            window = desktop.wait_launcher_up(images=True, gave_up=lambda: launcher.poll() is not None)
        except RuntimeError:
            print(f"The launcher ended early (exit code {launcher.returncode}).", file=sys.stderr)
            return 1
        screenshot = os.path.abspath(os.path.join(args.build, "launcher-screenshot.png"))
        settled_screenshot(display, screenshot)
        with open(os.path.splitext(screenshot)[0] + ".json", "w", encoding="utf-8") as f:
            json.dump(window, f, indent=1)
        print(screenshot, flush=True)
        if own_display is None:
            launcher.wait()
    finally:
        if own_display is not None:
            prefix.kill_server()
            own_display.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
