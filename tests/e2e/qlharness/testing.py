"""unittest glue: one fresh session per test, and the main() of every suite."""

import sys
import unittest

from . import wine
from .session import Environment, Session


def entry_block(program, title=None, image=None, directory=None):
    lines = ["[Default]", f'-e "{program}"']
    if directory:
        lines.append(f'-m "{directory}"')
    if image:
        lines.append(f'-b "{image}"')
    if title is not None:
        lines.append(f'-t "{title}"')
    return lines + ["[DefaultEnd]"]


def started(test, session):
    """Starts session for the test case and has it stopped when the case ends."""
    session.start()
    test.addCleanup(session.stop)
    return session


class LauncherTestCase(unittest.TestCase):
    """Each test gets its own display, desktop and companion; all are torn down after it."""

    def setUp(self):
        self.session = started(self, Session(self.id().split(".", 1)[1].replace(".", "-"), Environment()))

    def start_and_wait_up(self, lines, images=False):
        self.session.start_with_config(lines)
        return self.session.wait_launcher_up(images=images)


def main():
    environment = Environment()
    prefix = environment.prefix
    if prefix.made_arch() != prefix.arch:
        print(
            f"no {prefix.arch} Wine prefix for {wine.chosen()}'s Wine at {prefix.directory}: "
            "run the e2e.prefix test first"
        )
        sys.exit(1)
    unittest.main(verbosity=2)
