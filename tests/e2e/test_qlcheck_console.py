#!/usr/bin/env python3
"""qlcheck.exe in a console window of its own, interrupted with Ctrl+C while it reads: the
console keeps the code page and the mode it had before qlcheck switched it to UTF-8 and ANSI
colours.

Wine refuses to generate Ctrl+Break and sends no close event when a console goes away; those
ways out, and abort(), take the same path in qlcheck.exe and are covered by its unit test."""

import json
import os
import unittest

from qlharness.session import Session
from qlharness.testing import main, started

STARTING_CONSOLE = {"codePage": 437, "mode": 3}
VIRTUAL_TERMINAL_PROCESSING = 0x4
# Long enough to read (seconds under Wine) that the Ctrl+C lands while qlcheck still reads;
# the first line's warning makes a run that was not interrupted end with exit status 1.
MENU = b'-k "red"\r\n' + b'-c "x"\r\n' * 4_000_000
NOT_INTERRUPTED = 1


class QlcheckConsole(unittest.TestCase):
    def setUp(self):
        self.session = started(self, Session(self.id().split(".", 1)[1].replace(".", "-"), companion=False))

    def test_ctrl_c_leaves_the_console_as_qlcheck_found_it(self):
        s = self.session
        menu = os.path.join(s.work, "menu.txt")
        with open(menu, "wb") as f:
            f.write(MENU)
        self.addCleanup(os.remove, menu)
        done = s.prefix.run(
            s.env.program("ConsoleInterrupt.exe"),
            s.windows_path("console.log"),
            os.environ["QL_E2E_QLCHECK"],
            s.windows_path("menu.txt"),
            cwd=s.work,
            display=s.display.name,
        )
        self.assertEqual(0, done.returncode, done.stderr.decode(errors="replace"))
        with open(os.path.join(s.work, "console.log"), encoding="utf-8") as f:
            run = json.loads(f.read())
        self.assertEqual(STARTING_CONSOLE, run["before"], run)
        self.assertTrue(run["switched"] and run["during"]["codePage"] == 65001, f"qlcheck never switched: {run}")
        self.assertTrue(run["during"]["mode"] & VIRTUAL_TERMINAL_PROCESSING, run)
        self.assertTrue(run["sent"] and run["ended"], run)
        self.assertNotEqual(NOT_INTERRUPTED, run["exitCode"], f"qlcheck ended before the Ctrl+C reached it: {run}")
        self.assertEqual(STARTING_CONSOLE, run["after"], "the console was not put back")


if __name__ == "__main__":
    main()
