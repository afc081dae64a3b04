"""unittest glue: one fresh session per test, and a main() that ctest can skip."""

import os
import sys
import unittest

from . import wine
from .session import Environment, Session

SKIP = 77  # ctest's SKIP_RETURN_CODE for the e2e tests

# Controls of the launcher window.
CLOSE = 2
CAPTION = 1023
BANNER = 1036
ENTRY_BUTTONS = [1019, 1025, 1029, 1020, 1027, 1034, 1035, 1031]
ENTRY_LABELS = [1022, 1026, 1024, 1028, 1030, 1033, 1032, 1038]

# A screen point on the maximised launcher's own background, clear of every control.
BACKGROUND_POINT = (1200, 500)

# Programs that exist in every Wine prefix, so entries naming them are available.
NOTEPAD = "C:\\windows\\notepad.exe"
REGEDIT = "C:\\windows\\regedit.exe"


def entry_block(program, title=None, image=None, directory=None):
    lines = ["[Default]", f'-e "{program}"']
    if directory:
        lines.append(f'-m "{directory}"')
    if image:
        lines.append(f'-b "{image}"')
    if title is not None:
        lines.append(f'-t "{title}"')
    return lines + ["[DefaultEnd]"]


class LauncherTestCase(unittest.TestCase):
    """Each test gets its own display, desktop and companion; all are torn down after it."""

    def setUp(self):
        self.session = Session(self.id().split(".", 1)[1].replace(".", "-"), Environment())
        self.session.start()
        self.addCleanup(self.session.stop)

    def start_and_wait_up(self, lines, images=False):
        self.session.start_with_config(lines)
        return self.session.wait_launcher_up(images=images)


def main():
    environment = Environment()
    reason = wine.host_cannot_run(environment.prefix.arch)
    if reason:
        print(f"skipped: {reason}")
        sys.exit(SKIP)
    if not os.path.isdir(environment.prefix.directory):
        print(f"no Wine prefix at {environment.prefix.directory}: run the e2e.prefix test first")
        sys.exit(1)
    unittest.main(verbosity=2)
