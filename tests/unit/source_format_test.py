#!/usr/bin/env python3
"""Every C++ source of the tree follows .clang-format.

    source_format_test.py CHECKOUT CLANG_FORMAT

Runs clang-format over the tracked .cpp and .h files without changing them and lists those it
would change. `clang-format -i FILE` mends one.
"""

import subprocess
import sys
import unittest


def tracked_sources(checkout):
    listed = subprocess.run(
        ["git", "-C", checkout, "ls-files", "*.cpp", "*.h"], capture_output=True, text=True, check=True
    )
    return [line for line in listed.stdout.splitlines() if line]


class SourceFormat(unittest.TestCase):
    def test_every_source_follows_the_format(self):
        checkout, clang_format = sys.argv[1], sys.argv[2]
        sources = tracked_sources(checkout)
        self.assertTrue(sources, "no sources found: is CHECKOUT a git checkout?")
        unformatted = [
            path
            for path in sources
            if subprocess.run(
                [clang_format, "--dry-run", "--Werror", path], cwd=checkout, capture_output=True
            ).returncode
            != 0
        ]
        self.assertEqual([], unformatted, "sources that clang-format would change")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
