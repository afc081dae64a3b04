#!/usr/bin/env python3
"""Every Python file of the tree follows black's format and passes flake8, both configured at
the checkout's top (pyproject.toml, .flake8).

    python_format_test.py CHECKOUT BLACK FLAKE8

Runs both over the tracked .py files without changing them. `black FILE` mends one's format;
flake8's findings are mended by hand.
"""

import subprocess
import sys
import unittest


def tracked_python(checkout):
    listed = subprocess.run(["git", "-C", checkout, "ls-files", "*.py"], capture_output=True, text=True, check=True)
    return [line for line in listed.stdout.splitlines() if line]


class PythonFormat(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.checkout, cls.black, cls.flake8 = sys.argv[1:4]
        cls.sources = tracked_python(cls.checkout)

    def run_tool(self, *command):
        self.assertTrue(self.sources, "no Python files found: is CHECKOUT a git checkout?")
        return subprocess.run([*command, *self.sources], cwd=self.checkout, capture_output=True, text=True)

    def test_every_file_follows_the_format(self):
        done = self.run_tool(self.black, "--check")
        would = [line for line in done.stderr.splitlines() if line.startswith("would reformat")]
        self.assertEqual(0, done.returncode, "\n".join(would) or done.stderr)

    def test_flake8_finds_nothing(self):
        done = self.run_tool(self.flake8)
        self.assertEqual(0, done.returncode, done.stdout + done.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
