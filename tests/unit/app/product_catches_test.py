#!/usr/bin/env python3
"""No catch in the launcher's sources may rely on a library failure that QLauncher.exe
aborts on.

    product_catches_test.py CHECKOUT

The exe's own std::__throw_* functions (win32/app/LibraryFailures.cpp) report length_error,
logic_error and out_of_range and abort, where the native tests throw them: a catch of those
(or of a base such as std::exception, or catch (...)) would pass the native tests and do
nothing in the exe. Only std::bad_alloc, which the exe still throws, may be caught; the
terminate handler in LibraryFailures.cpp itself is the one exception.
"""

import os
import re
import sys
import unittest

LAUNCHER_FOLDERS = ("app", "config", "launch", "res", "seams", "ui", "win32")
ALLOWED = re.compile(r"const\s+std::bad_alloc\s*&\s*\w*")
EXEMPT = os.path.join("win32", "app", "LibraryFailures.cpp")


def code_without_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def catches(checkout):
    """(path, caught declaration) for every catch in the launcher's sources."""
    found = []
    for folder in LAUNCHER_FOLDERS:
        for root, _, files in os.walk(os.path.join(checkout, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding="utf-8") as f:
                    code = code_without_comments(f.read())
                for declaration in re.findall(r"\bcatch\s*\(([^)]*)\)", code):
                    found.append((os.path.relpath(path, checkout), declaration.strip()))
    return found


class ProductCatches(unittest.TestCase):
    def test_only_bad_alloc_is_caught(self):
        found = catches(CHECKOUT)
        # The reader and the display switch catch bad_alloc: the scan must see them.
        self.assertTrue(any(ALLOWED.fullmatch(d) for _, d in found), found)
        wrong = [(p, d) for p, d in found if p != EXEMPT and not ALLOWED.fullmatch(d)]
        self.assertEqual(wrong, [], "QLauncher.exe aborts on these library failures instead of throwing")

    def test_recognises_the_catches_that_would_diverge(self):
        for declaration in ("...", "const std::exception& e", "const std::out_of_range&", "std::logic_error"):
            self.assertIsNone(ALLOWED.fullmatch(declaration), declaration)


if __name__ == "__main__":
    CHECKOUT = sys.argv.pop(1)
    unittest.main()
