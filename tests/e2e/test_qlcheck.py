#!/usr/bin/env python3
"""qlcheck.exe under Wine: what only Windows can tell it (display modes, drive K:), real paths
of the prefix, and its exit status."""

import json
import os
import unittest

from qlharness.constants import NOTEPAD
from qlharness.session import Session
from qlharness.testing import entry_block, main, started

IEXPLORE = "C:\\Program Files\\Internet Explorer\\iexplore.exe"


class Qlcheck(unittest.TestCase):
    def setUp(self):
        # A display and working folder of its own; no companion: qlcheck notifies no one.
        self.session = started(self, Session(self.id().split(".", 1)[1].replace(".", "-"), companion=False))
        self.drive_k = os.path.join(self.session.prefix.directory, "dosdevices", "k:")
        self.addCleanup(lambda: os.path.lexists(self.drive_k) and os.remove(self.drive_k))

    def qlcheck(self, *args):
        """Runs qlcheck.exe in the prefix's virtual desktop; its exit status and output."""
        s = self.session
        done = s.prefix.run(os.environ["QL_E2E_QLCHECK"], *args, cwd=s.work, display=s.display.name)
        return done.returncode, done.stdout.decode("utf-8")

    def test_modes_the_display_refuses_and_paths_of_the_prefix(self):
        s = self.session
        menu = s.write_config(
            "menu.txt",
            [
                *entry_block(NOTEPAD, "Notes")[:-1],
                '-r "800:600"',
                "[DefaultEnd]",
                *entry_block(NOTEPAD, "Odd")[:-1],
                '-r "1000:700"',
                "[DefaultEnd]",
                *entry_block(IEXPLORE + " about:blank", "Browser", directory="C:\\windows"),
            ],
        )
        code, out = self.qlcheck("--json", menu)
        self.assertEqual(1, code, out)
        report = json.loads(out)
        warnings = [(w["line"], w["code"]) for w in report["warnings"]]
        # Inside the 1280 x 1024 desktop Wine offers the standard modes; 1000 x 700 is none.
        self.assertEqual([(9, "mode-refused"), (12, "split-path")], warnings)
        self.assertIn("refuses 1000x700 for entry 2", report["warnings"][0]["message"])
        self.assertIn(f'but "{IEXPLORE}" exists', report["warnings"][1]["message"])

        code, text = self.qlcheck(menu)
        self.assertEqual(1, code)
        self.assertIn("1000x700 (refused)", text)
        self.assertRegex(text, r"Notes\" +C:\\windows\\notepad.exe +800x600 +C:\\windows\\notepad.exe +yes")

    def test_says_what_drive_k_stands_for(self):
        s = self.session
        menu = s.write_config("menu.txt", ['-c "Menu"'])
        code, text = self.qlcheck(menu)
        self.assertEqual((0, True), (code, "Drive K: is not mapped now." in text), text)

        s.prefix.kill_server()  # the next server reads the drives anew
        os.symlink(s.work, self.drive_k)
        code, text = self.qlcheck(menu)
        self.assertEqual(0, code, text)
        self.assertRegex(text, r"Drive K: stands for \".+\" now")

    def test_a_file_that_does_not_open_gives_its_reason(self):
        # NUL is a device: reading one could wait, so it is refused, never read.
        for path, reason in (
            ("C:\\absent\\menu.txt", "The file does not exist."),
            ("C:\\windows", "This is a directory, not a file."),
            ("NUL", "This is no regular file"),
        ):
            code, text = self.qlcheck(path)
            self.assertEqual(2, code, path)
            self.assertIn("cannot open this file", text)
            self.assertIn(reason, text, path)

    def test_code_pages_read_as_windows_does_and_a_long_path_is_named_whole(self):
        s = self.session
        menu = os.path.join(s.work, "bytes.txt")

        def check(code_page, title_bytes):
            with open(menu, "wb") as f:
                f.write(b'[Default]\r\n-t "' + title_bytes + b'"\r\n[DefaultEnd]\r\n')
            code, out = self.qlcheck("--json", "--code-page", code_page, s.windows_path("bytes.txt"))
            report = json.loads(out)
            self.assertEqual(int(code_page), report["encoding"]["codePage"], out)
            return code, report, [call[-1] for call in report["view"] if len(call) == 3]

        # A workstation set to use UTF-8: the byte that is not UTF-8 is U+FFFD, and says so.
        code, report, titles = check("65001", b"Caf\xe9 \xc3\xa9")
        self.assertEqual((1, ["Caf\ufffd \u00e9"]), (code, titles), report)
        self.assertEqual(["undecodable"], [w["code"] for w in report["warnings"]])
        # A byte 1253 leaves undefined is the control character of its number, as natively. (Its
        # private-use bytes are not asked here: Wine leaves 0xAA undefined where Windows, and the
        # native build, read U+F8F9.)
        code, report, titles = check("1253", b"\x81\xc1")
        self.assertEqual((0, ["\u0081\u0391"]), (code, titles), report)

        path = "C:\\" + "m" * 6000 + ".txt"
        code, out = self.qlcheck("--json", path)
        report = json.loads(out)
        self.assertEqual((2, "path-too-long", path), (code, report["notOpened"], report["configPath"]))
        code, text = self.qlcheck(path)
        self.assertIn(f'Menu file "{path}"', text)


if __name__ == "__main__":
    main()
