#!/usr/bin/env python3
"""Menus as today's editors save them: UTF-8 with and without a byte-order mark, UTF-16 with
its mark. The launcher shows what the operator wrote on the entries' labels, keeps the first
entry behind a mark, and starts a program whose path holds a letter beyond ASCII."""

import json
import os
import time

from qlharness.constants import ENTRY_LABELS, NOTEPAD
from qlharness.launching import LaunchTestCase, launch_block
from qlharness.session import control
from qlharness.testing import LauncherTestCase, entry_block, main
from qlharness.waiting import wait_until

TITLE = "Caf\u00e9 \u2013 \u00dcbung"


def menu_bytes(lines, encoding, mark=b""):
    return mark + "".join(line + "\r\n" for line in lines).encode(encoding)


class MenuEncodings(LauncherTestCase):
    def start_with_bytes(self, data):
        """Starts the launcher on a menu of exactly these bytes; returns its window once up."""
        s = self.session
        with open(s.work + "/menu.txt", "wb") as f:
            f.write(data)
        s.start_launcher("-f" + s.windows_path("menu.txt"))
        return s.wait_launcher_up()

    def labels(self, window, count):
        return [control(window, ENTRY_LABELS[i])["text"] for i in range(count)]

    def test_each_save_of_notepad_shows_the_title_as_written(self):
        lines = entry_block(NOTEPAD, TITLE) + entry_block(NOTEPAD, "Zweite")
        saves = {
            "UTF-8": menu_bytes(lines, "utf-8"),
            "UTF-8 with BOM": menu_bytes(lines, "utf-8", b"\xef\xbb\xbf"),
            "UTF-16 LE (Unicode)": menu_bytes(lines, "utf-16-le", b"\xff\xfe"),
            "UTF-16 BE (Unicode big endian)": menu_bytes(lines, "utf-16-be", b"\xfe\xff"),
        }
        for save, data in saves.items():
            with self.subTest(save):
                window = self.start_with_bytes(data)
                # The marked files start with [Default] right behind the mark: entry 1 is kept.
                self.assertEqual([TITLE, "Zweite"], self.labels(window, 2))
                self.session.key("Escape")
                self.session.wait_launcher_exit()

    def test_an_ansi_save_reads_in_the_systems_code_page(self):
        """Notepad's "ANSI" is the system's code page; the launcher and qlcheck.exe agree on it."""
        s = self.session
        data = menu_bytes(entry_block(NOTEPAD, TITLE), "cp1252")
        with open(os.path.join(s.work, "menu.txt"), "wb") as f:
            f.write(data)
        done = s.prefix.run(os.environ["QL_E2E_QLCHECK"], "--json", s.windows_path("menu.txt"), cwd=s.work)
        encoding = json.loads(done.stdout.decode("utf-8"))["encoding"]
        if encoding.get("codePage") != 1252:
            self.skipTest(f"this Wine's ANSI code page is not 1252: {encoding}")
        window = self.start_with_bytes(data)
        self.assertEqual([TITLE], self.labels(window, 1))


class PreviewOfEachEncoding(LauncherTestCase):
    def test_the_preview_draws_the_decoded_titles(self):
        """Each save of the same menu gives the same picture, and it is not the picture of the
        title's bytes read one by one."""
        s = self.session
        lines = entry_block(NOTEPAD, TITLE)
        menus = {
            "utf8.txt": menu_bytes(lines, "utf-8"),
            "utf8-mark.txt": menu_bytes(lines, "utf-8", b"\xef\xbb\xbf"),
            "utf16.txt": menu_bytes(lines, "utf-16-le", b"\xff\xfe"),
            "bytes.txt": menu_bytes(
                entry_block(NOTEPAD, TITLE.encode("utf-8").decode("cp1252")), "utf-16-le", b"\xff\xfe"
            ),
        }
        pictures = {}
        for name, data in menus.items():
            with open(os.path.join(s.work, name), "wb") as f:
                f.write(data)
            done = s.prefix.run(
                os.environ["QL_E2E_QLCHECK"],
                "--preview",
                s.windows_path(name + ".png"),
                "--all-available",
                s.windows_path(name),
                cwd=s.work,
                display=s.display.name,
            )
            report = done.stdout.decode("utf-8")
            self.assertEqual(0, done.returncode, report)
            if name != "bytes.txt":
                self.assertIn(f'"{TITLE}"', report)
            with open(os.path.join(s.work, name + ".png"), "rb") as f:
                pictures[name] = f.read()
        self.assertEqual(pictures["utf8.txt"], pictures["utf8-mark.txt"])
        self.assertEqual(pictures["utf8.txt"], pictures["utf16.txt"])
        self.assertNotEqual(pictures["utf8.txt"], pictures["bytes.txt"], "the title is not drawn at all")


class NonAsciiProgramPath(LaunchTestCase):
    def test_a_program_in_a_folder_with_a_letter_beyond_ascii_starts(self):
        s = self.session
        probe = s.install_probe("\u00dcbung", "Probe.exe")
        with open(s.work + "/menu.txt", "wb") as f:
            f.write(menu_bytes(launch_block(probe, "/x", title=TITLE), "utf-8"))
        s.start_launcher("-f" + s.windows_path("menu.txt"))
        window = s.wait_launcher_up()
        self.assertEqual(TITLE, control(window, ENTRY_LABELS[0])["text"])

        clicked = time.time() * 1000
        s.double_click_entry(0, window)
        started = s.wait_probe_started()
        self.assertEqual(probe.lower(), started["program"].lower())
        self.assertEqual("/x", started["commandLine"])
        s.release_probe()
        wait_until(lambda: s.probe_events("end"), 60, "the probe's end")
        s.wait_launcher_back(clicked)


if __name__ == "__main__":
    main()
