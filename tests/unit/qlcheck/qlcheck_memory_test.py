#!/usr/bin/env python3
"""The real qlcheck binary under a small memory limit: the bundled example menu still gets its
whole report, as a picture's bytes take only the memory the file needs, and a picture file too
large for the launcher is known by its size. QLCHECK names the binary."""
import json
import os
import resource
import struct
import subprocess
import tempfile
import unittest

QLCHECK = os.path.abspath(os.environ.get("QLCHECK", "qlcheck"))
EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "examples")
# Heap and other private data: enough for qlcheck's own work, far less than the launcher's
# limit on a picture file's size.
DATA_LIMIT = 12 * 1024 * 1024


def limit_data():
    resource.setrlimit(resource.RLIMIT_DATA, (DATA_LIMIT, DATA_LIMIT))


def run_limited(*args, cwd=EXAMPLES):
    return subprocess.run([QLCHECK, *args], cwd=cwd, capture_output=True, timeout=30, preexec_fn=limit_data)


class QlcheckMemory(unittest.TestCase):
    def test_the_example_menu_is_checked_whole_within_12_mb(self):
        done = run_limited("--json", "menu.txt")
        self.assertEqual(done.returncode, 0, done.stderr)
        report = json.loads(done.stdout.decode("utf-8"))
        self.assertEqual(report["warnings"], [])
        pictures = report["pictures"]
        self.assertEqual(len(pictures), 9)
        for picture in pictures:
            self.assertIn(picture["format"], ("BMP", "PNG"), picture)
            self.assertTrue(picture["shown"], picture)
            self.assertGreater(picture["width"] * picture["height"], 0, picture)

        text = run_limited("menu.txt")
        self.assertEqual(text.returncode, 0, text.stderr)
        self.assertIn(b'"images\\documents.png": PNG, ', text.stdout)
        self.assertTrue(text.stdout.endswith(b"No warnings.\n"), text.stdout[-200:])

    def test_a_picture_file_over_the_launchers_limit_is_too_large_not_read(self):
        with tempfile.TemporaryDirectory() as work:
            with open(os.path.join(work, "menu.txt"), "wb") as f:
                f.write(b'-x "huge.png"\n')
            png = b"\x89PNG\r\n\x1a\n" + struct.pack(">I4sIIBBBBBI", 13, b"IHDR", 10, 10, 8, 6, 0, 0, 0, 0)
            with open(os.path.join(work, "huge.png"), "wb") as f:
                f.write(png)
                f.truncate(17 * 1024 * 1024)  # a sparse file: no disk taken
            done = run_limited("--json", "menu.txt", cwd=work)
        self.assertEqual(done.returncode, 1, done.stderr)
        warnings = json.loads(done.stdout.decode("utf-8"))["warnings"]
        self.assertEqual([(w["line"], w["code"]) for w in warnings], [(1, "image-too-large")])
        self.assertIn("larger than the 16 MB", warnings[0]["message"])


if __name__ == "__main__":
    unittest.main()
