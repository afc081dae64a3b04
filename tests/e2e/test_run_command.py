#!/usr/bin/env python3
"""The README's first command, as a newcomer runs it: scripts/run.sh with no X display, on a
Wine prefix that does not exist yet, prints the path of a screenshot that shows the launcher
with the example menu. The window spy's reading saved beside the screenshot gives the title
and state; the screenshot itself must show the entries' pictures."""

import json
import os
import shutil
import subprocess
import unittest

from qlharness import wine
from qlharness.constants import LAUNCHER_TITLE
from qlharness.example_menu import NEEDS_SUITE, check_example_shown
from qlharness.screen import Screenshot
from qlharness.testing import main

RUN_COMMAND = os.path.join(wine.CHECKOUT, "scripts", "run.sh")
TIMEOUT = 1200  # the build is up to date; a fresh prefix and the first start under emulation remain


class RunCommand(unittest.TestCase):
    def test_prints_a_screenshot_of_the_launcher_with_the_example_menu(self):
        work = os.path.join(os.path.dirname(os.environ["QL_E2E_PREFIX"]), "run-command")
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
        prefix = wine.WinePrefix(os.path.join(work, "prefix"))
        self.addCleanup(prefix.kill_server)
        environment = {name: value for name, value in os.environ.items() if name != "DISPLAY"}
        with open(os.path.join(work, "run.log"), "wb") as log:
            done = subprocess.run(
                [RUN_COMMAND, "--prefix", prefix.directory],
                env=environment,
                stdout=subprocess.PIPE,
                stderr=log,
                stdin=subprocess.DEVNULL,
                timeout=TIMEOUT,
            )
        self.assertEqual(0, done.returncode, f"run.sh failed; see {log.name}")
        printed = done.stdout.decode().splitlines()
        self.assertTrue(printed, "run.sh printed no screenshot path")
        screenshot = printed[-1]
        self.assertTrue(screenshot.endswith(".png") and os.path.isfile(screenshot), f"no screenshot at {screenshot!r}")

        with open(os.path.splitext(screenshot)[0] + ".json", encoding="utf-8") as f:
            window = json.load(f)
        self.assertEqual(LAUNCHER_TITLE, window["title"])
        self.assertTrue(window["visible"] and window["maximised"], f"the launcher is not maximised: {window}")
        shot = Screenshot.load(screenshot)
        left, top, right, bottom = window["rect"]
        self.assertTrue(
            right - left >= shot.width and bottom - top >= shot.height,
            f"the maximised window {window['rect']} does not cover the {shot.width} x {shot.height} screen",
        )
        # A fresh prefix has neither suite's files, so those entries show as unavailable.
        check_example_shown(self, window, shot, unavailable=NEEDS_SUITE)


if __name__ == "__main__":
    main()
