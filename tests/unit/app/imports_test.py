#!/usr/bin/env python3
"""Every function the Windows programs import is on the allow-list of calls that Windows XP
SP3 already has (xp_imports.txt, one "dll function" a line, each checked against the
platform's documented minimum version), so the programs start on every Windows from XP SP3 on.

usage: imports_test.py PROGRAM.exe...
"""
import os
import sys
import unittest

import pefile

ALLOW_LIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "xp_imports.txt")


def read_allow_list():
    with open(ALLOW_LIST, encoding="ascii") as f:
        lines = [line.split("#", 1)[0].split() for line in f]
    return {(dll.lower(), function) for dll, function in (line for line in lines if line)}


def imports(program):
    """{(dll in lower case, function name or '#ordinal')} of a program's import table."""
    image = pefile.PE(program, fast_load=True)
    image.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"]])
    return {
        (dll.dll.decode("ascii").lower(), f.name.decode("ascii") if f.name else f"#{f.ordinal}")
        for dll in getattr(image, "DIRECTORY_ENTRY_IMPORT", [])
        for f in dll.imports
    }


class Imports(unittest.TestCase):
    programs = []

    def test_every_import_is_on_the_allow_list(self):
        allowed = read_allow_list()
        for program in self.programs:
            with self.subTest(program=os.path.basename(program)):
                outside = sorted(imports(program) - allowed)
                self.assertEqual([], outside, "imports that Windows XP SP3 may lack")


if __name__ == "__main__":
    Imports.programs = sys.argv[1:]
    unittest.main(argv=sys.argv[:1], verbosity=2)
