#!/usr/bin/env python3
"""The real qlcheck binary, seen from outside: the shape of its JSON and its exit status.
What it reads from a menu file is the C++ tests' business. QLCHECK names the binary."""
import json
import os
import subprocess
import tempfile
import unittest

QLCHECK = os.path.abspath(os.environ.get("QLCHECK", "qlcheck"))
RESET_ENTRY = {
    "mapDirectory": "",
    "programPath": "",
    "programArgs": "",
    "imagePath": "",
    "displayWidth": 1024,
    "displayHeight": 768,
}


def run(*args, files=None, dirs=()):
    """qlcheck's exit status and standard output, run in a folder holding files and dirs."""
    with tempfile.TemporaryDirectory() as work:
        for name in dirs:
            os.mkdir(os.path.join(work, name))
        for name, data in (files or {}).items():
            with open(os.path.join(work, name), "wb") as f:
                f.write(data)
        done = subprocess.run([QLCHECK, *args], cwd=work, capture_output=True, timeout=30)
        return done.returncode, done.stdout


def menu(*lines):
    return {"menu.txt": b"".join(line + b"\n" for line in lines)}


class QlcheckJson(unittest.TestCase):
    def report(self, *args, files=None, dirs=(), exit_code):
        code, out = run("--json", *args, files=files, dirs=dirs)
        self.assertEqual(code, exit_code, out)
        self.assertEqual(out.count(b"\n"), 1, "one JSON object on one line")
        self.assertTrue(out.endswith(b"\n"))
        return json.loads(out.decode("utf-8"))

    def test_worked_example(self):
        report = self.report(
            "--command-tail",
            '-f "menu.txt"',
            files=menu(
                b'-k "0:64:128"',
                b"[Default]",
                b'-e "K:\\Tools\\run.exe /fast"',
                b'-m "D:\\Apps"',
                b'-t "Tools"',
                b'-r "1280:1024"',
                b"[DefaultEnd]",
                b"[Default]",
                b'-e "C:\\Game\\game.exe"',
                b"[DefaultEnd]",
            ),
            exit_code=0,
        )
        self.assertEqual(
            report,
            {
                "opened": True,
                "configPath": "menu.txt",
                "currentEntry": 2,
                "background": [0, 64, 128],
                "entries": [
                    {
                        "mapDirectory": "D:\\Apps",
                        "programPath": "K:\\Tools\\run.exe",
                        "programArgs": "/fast",
                        "imagePath": "",
                        "displayWidth": 1280,
                        "displayHeight": 1024,
                    },
                    dict(RESET_ENTRY, programPath="C:\\Game\\game.exe"),
                ]
                + [RESET_ENTRY] * 6,
                "view": [["SetCaptionText", ""], ["SetEntryTitle", 0, "Tools"]],
                "encoding": {"name": "ansi", "mark": False, "codePage": 1252},
                "warnings": [],
            },
        )

    def test_a_file_argument_reads_as_the_launchers_quoted_f(self):
        files = menu(b'-c "Menu"', b"[Default]", b'-e "C:\\a.exe"', b"[DefaultEnd]")
        for args in (["menu.txt"], ["-f", "menu.txt"]):
            self.assertEqual(
                self.report(*args, files=files, exit_code=0),
                self.report("--command-tail", '-f "menu.txt"', files=files, exit_code=0),
                args,
            )

    def test_warnings_give_status_1(self):
        report = self.report("menu.txt", files=menu(b'-k "300:0:0"'), exit_code=1)
        self.assertEqual([(w["line"], w["code"]) for w in report["warnings"]], [(1, "invalid-colour")])
        self.assertEqual(set(report["warnings"][0]), {"line", "code", "message"})

    def test_a_file_that_does_not_open_gives_status_2_and_reset_records(self):
        self.assertEqual(
            self.report("gone.txt", exit_code=2),
            {
                "opened": False,
                "notOpened": "not-found",
                "configPath": "gone.txt",
                "currentEntry": 0,
                "background": None,
                "entries": [RESET_ENTRY] * 8,
                "view": [["ReportMissingConfiguration", "gone.txt"]],
                "warnings": [],
            },
        )
        self.assertEqual(self.report("adir", dirs=["adir"], exit_code=2)["notOpened"], "directory")
        self.assertEqual(self.report('a"b', exit_code=2)["notOpened"], "quote-in-path")

    def test_a_file_whose_reads_fail_is_no_clean_file(self):
        report = self.report("/proc/self/mem", exit_code=2)
        self.assertEqual([(w["line"], w["code"]) for w in report["warnings"]], [(1, "read-error")])
        self.assertIn("Input/output error", report["warnings"][0]["message"])

    def test_code_page_reads_the_menu_of_another_workstation(self):
        files = menu(b"[Default]", b'-t "\xcc\xe5\xed\xfe"', b"[DefaultEnd]")
        report = self.report("--code-page", "1251", "menu.txt", files=files, exit_code=0)
        self.assertEqual(report["view"][1], ["SetEntryTitle", 0, "\u041c\u0435\u043d\u044e"])
        self.assertEqual(report["encoding"], {"name": "ansi", "mark": False, "codePage": 1251})

    def test_a_fifo_is_refused_at_once_as_menu_and_as_picture(self):
        with tempfile.TemporaryDirectory() as work:
            os.mkfifo(os.path.join(work, "fifo"))
            with open(os.path.join(work, "menu.txt"), "wb") as f:
                f.write(b'-x "fifo"\n')
            for args, code in ((["--json", "fifo"], 2), (["fifo"], 2), (["--json", "menu.txt"], 1)):
                done = subprocess.run([QLCHECK, *args], cwd=work, capture_output=True, timeout=10)
                self.assertEqual(done.returncode, code, args)
            report = json.loads(done.stdout)
            self.assertEqual([w["code"] for w in report["warnings"]], ["image-not-file"])
            done = subprocess.run([QLCHECK, "--json", "fifo"], cwd=work, capture_output=True, timeout=10)
            self.assertEqual(json.loads(done.stdout)["notOpened"], "not-a-regular-file")

    def test_a_file_name_that_is_not_utf8_opens(self):
        with tempfile.TemporaryDirectory() as work:
            with open(os.path.join(work.encode(), b"men\xfc.txt"), "wb") as f:
                f.write(b'-c "x"\n')
            done = subprocess.run([QLCHECK, "--json", b"men\xfc.txt"], cwd=work, capture_output=True, timeout=30)
            self.assertEqual(done.returncode, 0, done.stdout)
            self.assertEqual(json.loads(done.stdout.decode("utf-8"))["configPath"], "men\ufffd.txt")

    @unittest.skipUnless(os.path.exists("/dev/full"), "needs /dev/full")
    def test_a_report_that_cannot_be_written_gives_status_2_and_says_so(self):
        with open("/dev/full", "wb") as full:
            done = subprocess.run(
                [QLCHECK, "--json", "--command-tail", "nothing"], stdout=full, stderr=subprocess.PIPE, timeout=30
            )
        self.assertEqual(done.returncode, 2)
        self.assertIn(b"the report could not be written", done.stderr)

    def test_utf8_command_line_and_latin1_file(self):
        report = self.report(
            "--command-tail",
            '-f "men\u00fc.txt"',
            files={"men\u00fc.txt": b'-c "\xe9t\xe9 \x01 \\ \\"x"\n'},
            exit_code=0,
        )
        self.assertEqual(report["configPath"], "men\u00fc.txt")
        self.assertEqual(report["view"][-1], ["SetCaptionText", "\u00e9t\u00e9 \x01 \\ \\"])

    def test_arguments_it_does_not_understand_give_status_2(self):
        for args in ([], ["--command-tail", "x", "menu.txt"], ["--json"], ["-x"]):
            code, out = run(*args)
            self.assertEqual((code, out), (2, b""), args)


if __name__ == "__main__":
    unittest.main()
