#!/usr/bin/env python3
"""Messages that another program on the desktop may post to the launcher and its controls,
meaning nothing to it: the launcher stays up, maximised, and still ends on Esc."""

import json

from qlharness.constants import BACKGROUND_POINT, NOTEPAD
from qlharness.testing import LauncherTestCase, entry_block, main
from qlharness.waiting import stays_true, wait_until

WM_CTLCOLORBTN, WM_CTLCOLORDLG, WM_CTLCOLORSTATIC = 0x135, 0x136, 0x138
WM_USER, WM_APP = 0x400, 0x8000
GARBAGE = (0, 1, 0x10, 0xDEADBEEF, 0xFFFFFFFF)

# (message, wParam, lParam): numbers of old Windows (0x0019 was the control-colour message
# of 16-bit Windows) and numbers no system message uses, private numbers of the WM_USER and
# WM_APP ranges (0x5F6 is the one the launcher itself posts to its companion), and the real
# control-colour messages with handles that are none, each with every kind of garbage.
STRAYS = [
    (message, wparam, lparam)
    for message in (
        0x0019,
        0x0025,
        WM_USER + 0x123,
        WM_USER + 0x1F6,
        WM_APP + 1,
        0xBFFF,
        WM_CTLCOLORBTN,
        WM_CTLCOLORDLG,
        WM_CTLCOLORSTATIC,
    )
    for wparam, lparam in zip(GARBAGE, reversed(GARBAGE))
]


class StrayMessages(LauncherTestCase):
    def test_meaningless_messages_leave_the_launcher_up_maximised_and_ending_on_esc(self):
        s = self.session
        window = self.start_and_wait_up(entry_block(NOTEPAD, "Notes"))
        wait_until(s.notifications, 30, "the start-up notification")
        s.xdotool("mousemove", *map(str, BACKGROUND_POINT))  # Esc goes to the window under the pointer

        done = s.prefix.run(
            s.env.program("StrayMessages.exe"), *(f"{m:x},{w:x},{l:x}" for m, w, l in STRAYS), display=s.display.name
        )
        posts = json.loads(done.stdout)
        self.assertEqual((0, True, []), (done.returncode, posts["launcher"], posts["failed"]), posts)
        self.assertEqual(1 + len(window["controls"]), posts["windows"], "not posted to every control")
        self.assertEqual(len(STRAYS) * posts["windows"], posts["posted"])

        def up_and_maximised():
            now = s.launcher() if s.launcher_running() else None
            return now is not None and now["maximised"] and not now["minimised"]

        self.assertTrue(stays_true(up_and_maximised, 3), "the stray messages brought the launcher down")
        # Input comes after the posted messages: Esc is read once all of them were handled.
        s.key("Escape")
        self.assertEqual(0, s.wait_launcher_exit(), "the launcher did not end normally (see its log)")


if __name__ == "__main__":
    main()
