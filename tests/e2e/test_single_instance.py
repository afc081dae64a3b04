#!/usr/bin/env python3
"""The single-instance rule: a top-level window titled exactly like the launcher refuses a start."""

from qlharness.constants import LAUNCHER_TITLE, NOTEPAD
from qlharness.testing import LauncherTestCase, entry_block, main
from qlharness.waiting import wait_until

REFUSED_WITHIN = 30  # seconds: a refused start ends at once; this only bounds the wait


class SingleInstance(LauncherTestCase):
    def start_titled_window(self, title, *options):
        """The window once it shows as asked: it exists a moment before it is shown."""
        s = self.session
        s.run(s.env.program("TitledWindow.exe"), title, *options)
        visible = "--hidden" not in options
        minimised = "--minimised" in options

        def shown():
            return [
                w
                for w in s.inspect()["windows"]
                if w["title"] == title and w["visible"] == visible and w["minimised"] == minimised
            ]

        return wait_until(shown, 60, f"the window {title!r} shown as {options or 'visible'}")[0]

    def test_any_window_with_exactly_the_title_refuses_a_new_launcher(self):
        s = self.session
        for options in ((), ("--hidden",), ("--minimised",)):
            with self.subTest(window=options or "visible"):
                blocker = self.start_titled_window(LAUNCHER_TITLE, *options)
                s.start_with_config(entry_block(NOTEPAD))
                self.assertEqual(0, s.wait_launcher_exit(REFUSED_WITHIN))
                self.assertEqual([], s.notifications(), "a refused launcher notified the companion")
                after = [w for w in s.inspect()["windows"] if w["hwnd"] == blocker["hwnd"]][0]
                for state in ("visible", "minimised", "maximised", "rect"):
                    self.assertEqual(blocker[state], after[state], f"the blocking window's {state} changed")
                s.restart_wine()

    def test_a_running_launcher_refuses_a_second_one(self):
        s = self.session
        self.start_and_wait_up(entry_block(NOTEPAD))
        first = s.launcher_process
        s.start_with_config(entry_block(NOTEPAD), name="second.txt")
        self.assertEqual(0, s.wait_launcher_exit(REFUSED_WITHIN))
        self.assertIsNone(first.poll(), "the first launcher ended")
        self.assertEqual(1, len(s.notifications()))

    def test_a_longer_title_does_not_block(self):
        self.start_titled_window(LAUNCHER_TITLE + " (old)")
        window = self.start_and_wait_up(entry_block(NOTEPAD))
        self.assertEqual(LAUNCHER_TITLE, window["title"])


if __name__ == "__main__":
    main()
