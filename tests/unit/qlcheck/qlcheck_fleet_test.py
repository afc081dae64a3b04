#!/usr/bin/env python3
"""The real qlcheck binary over a generated fleet of menus: the summary, the groups and their
differences in text and JSON, the exit status, and the odd names a fleet holds (links, folders,
devices, files that are no menus). QLCHECK names the binary."""
import html.parser
import json
import os
import subprocess
import tempfile
import unittest

QLCHECK = os.path.abspath(os.environ.get("QLCHECK", "qlcheck"))

BASE = {"caption": "Kiosk", "background": None, "web": "C:\\web.exe", "mode": None}
# Five variants of one menu, each but the first differing from it in one field, in fleets of
# different sizes so that the largest group is plain.
VARIANTS = [
    ("base", {}, 80),
    ("web2", {"web": "C:\\web2.exe"}, 50),
    ("lobby", {"caption": "Lobby"}, 30),
    ("blue", {"background": "0:0:128"}, 25),
    ("wide", {"mode": "1280:1024"}, 15),
]


def menu_text(caption, background, web, mode):
    lines = ['-c "%s"' % caption]
    if background:
        lines.append('-k "%s"' % background)
    lines += ["[Default]", '-t "Mail"', '-e "C:\\mail.exe"']
    if mode:
        lines.append('-r "%s"' % mode)
    lines += ["[DefaultEnd]", "[Default]", '-t "Web"', '-e "%s --kiosk"' % web, "[DefaultEnd]"]
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


def run(*args, cwd):
    done = subprocess.run([QLCHECK, *args], cwd=cwd, capture_output=True, timeout=120)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


class PageGroups(html.parser.HTMLParser):
    """The page's groups as (members, [(where, what, in group 1, here)]), in order."""

    def __init__(self):
        super().__init__()
        self.groups = []
        self.cell = None
        self.row = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "section" and attrs.get("class") == "group":
            self.groups.append((int(attrs["data-members"]), []))
        elif tag == "tr" and self.groups:
            self.row = []
        elif tag == "td" and self.row is not None:
            self.cell = ""

    def handle_endtag(self, tag):
        if tag == "td" and self.cell is not None:
            self.row.append(self.cell)
            self.cell = None
        elif tag == "tr" and self.row:
            self.groups[-1][1].append(tuple(self.row))
            self.row = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data


class GeneratedFleet(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory()
        self.dir = self.work.name
        self.kiosks = os.path.join(self.dir, "kiosks")
        os.mkdir(self.kiosks)
        number = 0
        for name, change, count in VARIANTS:
            for _ in range(count):
                number += 1
                with open(os.path.join(self.kiosks, "kiosk%03d-%s.txt" % (number, name)), "wb") as f:
                    f.write(menu_text(**dict(BASE, **change)))
        # Three broken ones: a FIFO, a link to nothing, and a binary file.
        os.mkfifo(os.path.join(self.kiosks, "broken-fifo.txt"))
        os.symlink("nowhere.txt", os.path.join(self.kiosks, "broken-link.txt"))
        with open(os.path.join(self.kiosks, "broken-binary.txt"), "wb") as f:
            f.write(bytes(range(256)) * 64)

    def tearDown(self):
        self.work.cleanup()

    def test_two_hundred_menus_in_five_variants_make_five_groups_with_their_differences(self):
        code, out, err = run("--json", "--fleet", "kiosks", cwd=self.dir)
        self.assertEqual(code, 2, err)  # the FIFO and the link cannot be opened
        fleet = json.loads(out)
        self.assertEqual(len(fleet["summary"]), 203)
        self.assertEqual(len(fleet["reports"]), 203, "each menu that was checked, opened or not")
        statuses = {}
        for record in fleet["summary"]:
            statuses.setdefault(record["status"], []).append(os.path.basename(record["menu"]))
        self.assertEqual(sorted(statuses["not-opened"]), ["broken-fifo.txt", "broken-link.txt"])
        self.assertEqual(len(statuses["clean"]), 200)

        groups = fleet["groups"]
        self.assertEqual([len(g["menus"]) for g in groups], [80, 50, 30, 25, 15, 1])

        def names(group):
            return {os.path.basename(fleet["summary"][i]["menu"]).split("-")[1] for i in group["menus"]}

        self.assertEqual([names(g) for g in groups[:5]], [{v[0] + ".txt"} for v in VARIANTS])
        self.assertEqual(names(groups[5]), {"binary.txt"})
        differences = [[(d["entry"], d["field"], d["usual"], d["here"]) for d in g["differences"]] for g in groups]
        self.assertEqual(
            differences[:5],
            [
                [],
                [(2, "program", "C:\\web.exe", "C:\\web2.exe")],
                [(0, "caption", "Kiosk", "Lobby")],
                [(0, "background", "232:232:232", "0:0:128")],
                [(1, "mode", "1024x768", "1280x1024")],
            ],
        )
        self.assertEqual(fleet["pathsChecked"], "not here")
        self.assertEqual(fleet["exitCode"], 2)

        record = next(r for r in fleet["summary"] if r["menu"].endswith("kiosk001-base.txt"))
        self.assertEqual(record["entries"], {"shown": 2, "available": 0, "notChecked": 2})
        # Each report object is the one --json prints for that menu alone.
        for index in (0, 1, 150):
            path = fleet["summary"][index]["menu"]
            _, alone, _ = run("--json", path, cwd=self.dir)
            self.assertEqual(fleet["reports"][fleet["summary"][index]["report"]], json.loads(alone))

        code, text, _ = run("kiosks", "--fleet", cwd=self.dir)
        self.assertEqual(code, 2)
        lines = text.splitlines()
        self.assertEqual(lines[0], "Fleet of 203: 2 not opened, 1 with warnings, 200 clean")
        self.assertRegex(lines[4], r"^  not-opened  kiosks/broken-fifo\.txt ")
        self.assertRegex(lines[7], r"^  clean  +kiosks/kiosk001-base\.txt +ansi +2 +not checked +1 +none$")
        start = lines.index("Groups: 6, by what the launcher shows and starts (window settings and entries)")
        self.assertEqual(
            lines[start + 1 : start + 5],
            [
                "  Group 1: 80 menus: kiosks/kiosk001-base.txt, kiosks/kiosk002-base.txt, kiosks/kiosk003-base.txt,"
                " kiosks/kiosk004-base.txt, kiosks/kiosk005-base.txt and 75 more",
                "  Group 2: 50 menus: kiosks/kiosk081-web2.txt, kiosks/kiosk082-web2.txt, kiosks/kiosk083-web2.txt,"
                " kiosks/kiosk084-web2.txt, kiosks/kiosk085-web2.txt and 45 more",
                '    entry 2 program: "C:\\web2.exe" (group 1: "C:\\web.exe")',
                "  Group 3: 30 menus: kiosks/kiosk131-lobby.txt, kiosks/kiosk132-lobby.txt,"
                " kiosks/kiosk133-lobby.txt, kiosks/kiosk134-lobby.txt, kiosks/kiosk135-lobby.txt and 25 more",
            ],
        )
        self.assertIn('    window background: "0:0:128" (group 1: "232:232:232")', lines)
        self.assertIn('    entry 1 mode: "1280x1024" (group 1: "1024x768")', lines)

        # The page: the same groups with the same differences, and one summary row per name.
        code, _, err = run("--report", "fleet.html", "--fleet", "kiosks", cwd=self.dir)
        self.assertEqual(code, 2, err)
        with open(os.path.join(self.dir, "fleet.html"), encoding="utf-8") as f:
            page = f.read()
        parser = PageGroups()
        parser.feed(page)
        self.assertEqual([members for members, _ in parser.groups], [80, 50, 30, 25, 15, 1])
        self.assertEqual([len(rows) for _, rows in parser.groups[:5]], [0, 1, 1, 1, 1])
        for (_, rows), (_, _, usual, here) in zip(parser.groups[1:5], [d[0] for d in differences[1:5]]):
            self.assertEqual(rows[0][2:], (usual, here))
        self.assertEqual(page.count("data-menu="), 203)

    def test_odd_names_each_get_a_line_and_stop_nothing(self):
        os.mkdir(os.path.join(self.kiosks, "old"))
        os.mkdir(os.path.join(self.dir, "empty"))
        os.symlink("kiosk001-base.txt", os.path.join(self.kiosks, "link-001.txt"))
        with open(os.path.join(self.kiosks, "logo.bmp"), "wb") as f:
            f.write(b"BM")
        code, out, err = run(
            "--json", "kiosks", "kiosks/kiosk002-base.txt", "/dev/null", "empty", "-f", "kiosks", cwd=self.dir
        )
        self.assertEqual(code, 2, err)
        summary = json.loads(out)["summary"]
        by_menu = {record["menu"]: record for record in summary}
        self.assertEqual(len(summary), 203 + 2 + 4, "the folder's own, then the names after it")
        self.assertNotIn("kiosks/logo.bmp", by_menu, "a folder stands for its menu files")
        self.assertEqual(by_menu["kiosks/old"]["status"], "folder")
        also = by_menu["kiosks/link-001.txt"]
        self.assertEqual((also["status"], summary[also["sameAs"]]["menu"]), ("duplicate", "kiosks/kiosk001-base.txt"))
        self.assertEqual(summary[-4]["status"], "duplicate", "the same file named again")
        self.assertEqual((summary[-3]["status"], summary[-3]["notOpened"]), ("not-opened", "not-a-regular-file"))
        self.assertEqual((summary[-2]["menu"], summary[-2]["status"]), ("empty", "no-menus"))
        self.assertEqual(summary[-1]["menu"], "kiosks")
        self.assertEqual(
            (summary[-1]["status"], summary[-1]["notOpened"]),
            ("not-opened", "directory"),
            "-f names one file, as the launcher reads it",
        )

    def test_a_run_that_finds_no_menu_fails(self):
        os.mkdir(os.path.join(self.dir, "empty"))
        code, out, _ = run("--fleet", "empty", cwd=self.dir)
        self.assertEqual(code, 2)
        self.assertIn("No menu files found.", out)


if __name__ == "__main__":
    unittest.main(verbosity=2)
