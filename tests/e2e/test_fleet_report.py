#!/usr/bin/env python3
"""qlcheck.exe --report under Wine for a generated fleet of menus (five looks, a few broken
files), and its page opened in a real browser (Debian's chromium, headless): it shows every
group's screen, each the same picture as a lone --preview of one of its menus, and the same
counts as the JSON of the same run."""

import base64
import html.parser
import json
import os
import re
import subprocess
import tempfile
import unittest

from qlharness.constants import NOTEPAD, REGEDIT
from qlharness.screen import Screenshot
from qlharness.session import Session
from qlharness.testing import entry_block, main, started

# Chromium under a busy machine: a page of a few MB renders in seconds.
BROWSER_TIMEOUT = 180

RED = (220, 30, 30)
GREEN = (30, 200, 60)
AMBER = (240, 170, 20)

# A title that is markup if the page does not escape it.
MARKUP_TITLE = "<b>Bold</b> & 'quoted'"


def browser(*args):
    """Headless chromium as root, with nothing fetched and a new empty profile."""
    with tempfile.TemporaryDirectory() as profile:
        return subprocess.run(
            [
                "chromium",
                "--headless",
                "--no-sandbox",
                "--disable-gpu",
                "--disable-quic",
                "--no-first-run",
                "--disable-background-networking",
                "--disable-component-update",
                "--disable-sync",
                f"--user-data-dir={profile}",
                *args,
            ],
            capture_output=True,
            timeout=BROWSER_TIMEOUT,
            check=True,
        ).stdout.decode("utf-8")


class PageParts(html.parser.HTMLParser):
    """The summary rows, the groups and the screens of the page, as its markup holds them."""

    def __init__(self):
        super().__init__()
        self.rows, self.groups, self.images, self.sections, self.bold = [], [], [], [], 0
        self._group = None

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "tr" and "data-menu" in a:
            self.rows.append({"menu": int(a["data-menu"]), "status": a["class"], "warnings": int(a["data-warnings"])})
        elif tag == "section" and a.get("class") == "group":
            self._group = {"id": a["id"], "members": int(a["data-members"]), "images": []}
            self.groups.append(self._group)
        elif tag == "section" and a.get("class") == "menu":
            self.sections.append(a["id"])
        elif tag == "img":
            self.images.append(a)
            if self._group is not None:
                self._group["images"].append(a)
        elif tag == "b":
            self.bold += 1

    def handle_endtag(self, tag):
        if tag == "section":
            self._group = None


def png_of(img):
    prefix = "data:image/png;base64,"
    assert img["src"].startswith(prefix), img["src"][:40]
    return base64.b64decode(img["src"][len(prefix) :])


class FleetReport(unittest.TestCase):
    def setUp(self):
        # A display and working folder of its own; no companion: qlcheck notifies no one.
        self.session = started(self, Session(self.id().split(".", 1)[1].replace(".", "-"), companion=False))

    def qlcheck(self, *args):
        s = self.session
        done = s.prefix.run(os.environ["QL_E2E_QLCHECK"], *args, cwd=s.work, display=s.display.name)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def write_fleet(self):
        """Five looks in 36 menus, and three files that are no good menus; the folder's path."""
        s = self.session
        red, green = s.write_bitmap("red.bmp", 40, 40, RED), s.write_bitmap("green.bmp", 30, 20, GREEN)
        amber = s.write_bitmap("amber.bmp", 20, 20, AMBER)
        os.makedirs(os.path.join(s.work, "fleet"))

        def menu(background="0:64:128", first_picture=red, second_title="Registry", extra=()):
            return [
                f'-k "{background}"',
                '-q "Leave"',
                *entry_block(NOTEPAD, "Notes", first_picture),
                *entry_block(REGEDIT, second_title, green),
                *entry_block("C:\\nowhere\\gone.exe", "Gone"),
                *extra,
            ]

        looks = [
            (20, menu()),
            (6, menu(background="90:20:20")),
            (4, menu(second_title="Registry tool")),
            (4, menu(first_picture=amber)),
            (2, menu(extra=entry_block(NOTEPAD, MARKUP_TITLE))),
        ]
        number = 0
        for count, lines in looks:
            for _ in range(count):
                number += 1
                # A name that is markup too, in a path the page must escape.
                name = f"kiosk{number:02d}.txt" if number != 7 else "o'neil & co.txt"
                s.write_config(os.path.join("fleet", name), lines)
        with open(os.path.join(s.work, "fleet", "binary.txt"), "wb") as f:
            f.write(bytes(range(256)) * 64)
        with open(os.path.join(s.work, "fleet", "empty.txt"), "wb"):
            pass
        s.write_config(os.path.join("fleet", "outside.txt"), ['-e "C:\\nowhere\\a.exe"', '-t "No block"'])
        return s.windows_path("fleet")

    def test_the_page_shows_every_groups_screen_and_the_counts_of_the_json(self):
        s = self.session
        fleet = self.write_fleet()
        absent = s.windows_path("absent.txt")
        code, out, error = self.qlcheck("--json", "--report", s.windows_path("fleet.html"), fleet, absent)
        self.assertEqual(2, code, error)  # the worst: a menu that cannot be opened
        report = json.loads(out)
        with open(os.path.join(s.work, "fleet.html"), "rb") as f:
            page_bytes = f.read()
        with open(os.path.join(s.artifacts, "fleet.html"), "wb") as f:
            f.write(page_bytes)
        page = page_bytes.decode("utf-8")
        parts = PageParts()
        parts.feed(page)

        # The counts are the JSON's, menu by menu.
        menus = report["summary"]
        self.assertEqual(len(menus), len(parts.rows))
        self.assertEqual(len(menus), len(parts.sections))
        by_number = {row["menu"]: row for row in parts.rows}
        for number, menu in enumerate(menus, 1):
            self.assertEqual(
                (menu["status"], menu.get("warningTotal", 0)),
                (by_number[number]["status"], by_number[number]["warnings"]),
                menu,
            )
        groups = report["groups"]
        self.assertEqual([len(group["menus"]) for group in groups], [group["members"] for group in parts.groups])
        # The five looks, largest first; the broken files that were read make groups of their own.
        kiosks = [len(group["menus"]) for group in groups if "kiosk" in menus[group["menus"][0]]["menu"]]
        self.assertEqual([20, 6, 4, 4, 2], kiosks)
        self.assertEqual("not here", report["pathsChecked"])
        statuses = [menu["status"] for menu in menus]
        self.assertEqual(1, statuses.count("not-opened"), statuses)

        # Menu text and paths are escaped: no markup of theirs became the page's.
        self.assertEqual(0, parts.bold)
        self.assertIn("&lt;b&gt;Bold&lt;/b&gt; &amp; &#39;quoted&#39;", page)
        self.assertIn("o&#39;neil &amp; co.txt", page)
        self.assertNotRegex(page, r"<script|https?://")

        # One screen per group, each the picture a lone --preview draws of its first menu: the
        # first group's drawn first, the last after the window was refilled for the others.
        self.assertTrue(all(len(group["images"]) == 1 for group in parts.groups), parts.groups)
        for g in (0, len(parts.groups) - 1):
            first = menus[groups[g]["menus"][0]]["menu"]
            out_name = f"lone-{g + 1}.png"
            code, _, error = self.qlcheck("--preview", s.windows_path(out_name), "--all-available", first)
            self.assertIn(code, (0, 1), error)
            with open(os.path.join(s.work, f"page-{g + 1}.png"), "wb") as f:
                f.write(png_of(parts.groups[g]["images"][0]))
            lone = Screenshot.load(os.path.join(s.work, out_name))
            shown = Screenshot.load(os.path.join(s.work, f"page-{g + 1}.png"))
            self.assertEqual((lone.width, lone.height), (shown.width, shown.height))
            self.assertEqual(0, lone.differing_pixels(shown)[0], f"group {g + 1}: {first}")

        # The browser decodes every screen: a copy of the page whose pictures note their width
        # once loaded (the page itself has no script), read back from the DOM after loading.
        probe = os.path.join(s.work, "probe.html")
        with open(probe, "w", encoding="utf-8") as f:
            f.write(page.replace("<img ", "<img onload=\"this.setAttribute('data-decoded', this.naturalWidth)\" "))
        dom = browser("--dump-dom", "file://" + probe)
        decoded = re.findall(r'data-decoded="(\d+)"', dom)
        self.assertEqual(len(parts.images), len(decoded), "a screen the browser did not decode")
        self.assertTrue(all(int(width) == 1024 for width in decoded), decoded)
        browser(
            "--screenshot=" + os.path.join(s.artifacts, "fleet.png"),
            "--window-size=1280,2000",
            "file://" + os.path.join(s.work, "fleet.html"),
        )
        self.assertTrue(os.path.getsize(os.path.join(s.artifacts, "fleet.png")) > 0)


if __name__ == "__main__":
    main()
