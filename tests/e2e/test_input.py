#!/usr/bin/env python3
"""What the user's mouse and keyboard do to the launcher window (apart from launching)."""

from qlharness.constants import BACKGROUND_POINT, CLOSE, ENTRY_BUTTONS, NOTEPAD
from qlharness.session import centre, control
from qlharness.testing import LauncherTestCase, entry_block, main
from qlharness.waiting import stays_true, wait_until


class Input(LauncherTestCase):
    def start_and_settle(self):
        """Launcher up with one available entry, and its start-up notification received."""
        window = self.start_and_wait_up(entry_block(NOTEPAD, "Notes"))
        wait_until(self.session.notifications, 30, "the start-up notification")
        self.session.xdotool("mousemove", *map(str, BACKGROUND_POINT))
        return window

    def test_single_click_on_an_entry_button_is_swallowed(self):
        s = self.session
        window = self.start_and_settle()
        s.click(*centre(control(window, ENTRY_BUTTONS[0])["rect"]))

        def unchanged():
            now = s.launcher()
            return now["focusId"] == CLOSE and now["maximised"] and not now["minimised"] and len(s.notifications()) == 1

        self.assertTrue(stays_true(unchanged, 3), "a single click moved the focus or started something")
        self.assertEqual([], [w for w in s.inspect()["windows"] if "Notepad" in w["title"]])

    def test_close_esc_alt_f4_and_enter_end_the_launcher_without_notification(self):
        s = self.session
        ways = {
            "Close button": lambda window: s.click(*centre(control(window, CLOSE)["rect"])),
            "Esc": lambda window: s.key("Escape"),
            "Alt+F4": lambda window: s.key("alt+F4"),
            "Enter": lambda window: s.key("Return"),  # the focus is on Close after start-up
        }
        for way, act in ways.items():
            with self.subTest(way=way):
                window = self.start_and_settle()
                act(window)
                s.wait_launcher_exit()
                self.assertEqual(1, len(s.notifications()), "ending the launcher notified the companion")
                self.assertIsNone(s.launcher())
                s.companion_log_reset()

    def test_restore_always_comes_back_maximised(self):
        s = self.session
        self.start_and_settle()
        s.key("alt+space", "n")  # system menu: Minimize
        s.wait_launcher(lambda w: w["minimised"], "the launcher minimised", 30)
        s.key("alt+space", "r")  # system menu: Restore
        restored = s.wait_launcher(lambda w: not w["minimised"], "the launcher restored", 30)
        self.assertTrue(restored["maximised"], "restore showed the window in its template size")

        s.double_click(600, 8)  # on the caption of the maximised window: a restore request
        self.assertTrue(stays_true(lambda: s.launcher()["maximised"], 2), "caption double-click un-maximised")


if __name__ == "__main__":
    main()
