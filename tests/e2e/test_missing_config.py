#!/usr/bin/env python3
"""A configuration file that cannot be opened: the error box, then the launcher ends by itself.

The companion logs a notification when it reads it, which on a busy machine may be well after
the launcher posted it: the pause is bounded from the key that closed the box, a moment before
the launcher went on, and the order of notification and showing comes from the launcher's side
(its window was shown before it posted the second)."""

import time
from qlharness.constants import CLOSE, ENTRY_BUTTONS
from qlharness.session import control
from qlharness.testing import LauncherTestCase, main
from qlharness.waiting import wait_until

ERROR_TITLE = "Configuration File Error"
MESSAGE_TEXT_ID = 0xFFFF  # the text static of a message box
PAUSE_MS = 2000


class MissingConfiguration(LauncherTestCase):
    def error_box(self):
        boxes = [w for w in self.session.inspect()["windows"] if w["title"] == ERROR_TITLE and w["visible"]]
        return boxes[0] if boxes else None

    def test_error_box_then_two_notifications_2000_ms_apart_and_the_end(self):
        s = self.session
        missing = s.windows_path("absent.txt")
        s.start_launcher("-f" + missing, env={"QL_E2E_SHOW_RECORD": s.windows_path("shows.log")})
        box = wait_until(self.error_box, 90, "the error box")
        self.assertEqual(f"'{missing}' File Not Found!", control(box, MESSAGE_TEXT_ID)["text"])
        self.assertEqual(["OK"], [c["text"] for c in box["controls"] if c["class"].lower() == "button"])
        launcher = s.launcher()
        self.assertFalse(launcher and launcher["visible"], "the launcher window shows behind the error box")
        self.assertEqual([], s.notifications(), "notified before the box was closed")

        s.record_launcher_shows("shows.log")  # the window shows only briefly before it ends
        s.xdotool("mousemove", "10", "1000")
        closed = time.time() * 1000  # the box closes after this, and the pause follows
        s.key("Return")
        s.wait_launcher_exit(60)  # ends without any further input
        first, second = wait_until(
            lambda: len(s.notifications()) >= 2 and s.notifications(), 10, "the second notification"
        )[:2]
        self.assertEqual(2, len(s.notifications()))
        self.assertGreaterEqual(second["t"] - closed, PAUSE_MS)
        self.assertLess(second["t"] - first["t"], PAUSE_MS + 5000)
        self.assertFalse(first["launcher"].get("visible"), "the window showed before the pause")

        shows = s.recorded_shows("shows.log")
        self.assertEqual(1, len(shows), "the window was not shown maximised exactly once")
        shown = shows[0]
        self.assertGreaterEqual(shown["t"] - closed, PAUSE_MS, "shown before the pause ended")
        self.assertLessEqual(shown["t"], second["t"], "shown after the second notification")
        self.assertFalse(control(shown, CLOSE)["visible"], "the Close button is shown")
        for button in ENTRY_BUTTONS:
            self.assertFalse(control(shown, button)["enabled"], f"entry button {button} is enabled")

    def test_without_f_the_message_names_an_empty_path(self):
        self.session.start_launcher()
        box = wait_until(self.error_box, 90, "the error box")
        self.assertEqual("'' File Not Found!", control(box, MESSAGE_TEXT_ID)["text"])


if __name__ == "__main__":
    main()
