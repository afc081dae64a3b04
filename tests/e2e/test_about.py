#!/usr/bin/env python3
"""The system menu's About item and the modal About box."""

from qlharness.constants import BACKGROUND_POINT, CLOSE, LAUNCHER_TITLE, NOTEPAD
from qlharness.session import centre, control
from qlharness.testing import LauncherTestCase, entry_block, main
from qlharness.waiting import stays_true, wait_until

ABOUT_ITEM_ID = 0x10


class About(LauncherTestCase):
    def test_system_menu_ends_with_a_separator_and_the_about_item(self):
        window = self.start_and_wait_up(entry_block(NOTEPAD), images=True)
        menu = window["inproc"]["systemMenu"]
        self.assertTrue(menu[-2]["separator"], menu)
        self.assertEqual((ABOUT_ITEM_ID, "&About Quorrin Launcher..."), (menu[-1]["id"], menu[-1]["text"]))

    def test_about_box_is_modal_and_carries_the_launcher_title(self):
        s = self.session
        launcher = self.start_and_wait_up(entry_block(NOTEPAD))
        s.xdotool("mousemove", *map(str, BACKGROUND_POINT))
        s.key("alt+space", "Up", "Return")  # the last item of the system menu: About

        def about_box():
            boxes = [w for w in s.windows_titled(LAUNCHER_TITLE) if w["hwnd"] != launcher["hwnd"] and w["visible"]]
            return boxes[0] if boxes else None

        box = wait_until(about_box, 30, "the About box")
        self.assertEqual(launcher["hwnd"], box["owner"])
        self.assertFalse(s.launcher()["enabled"], "the launcher takes input while the About box is open")

        # Input to the launcher is refused while the box is open: its Close button does nothing.
        s.click(*centre(control(launcher, CLOSE)["rect"]))
        self.assertTrue(stays_true(s.launcher_running, 2), "the launcher ended while its About box was open")

        s.key("Escape")
        wait_until(lambda: about_box() is None, 30, "the About box to close")
        self.assertTrue(s.wait_launcher(lambda w: w["enabled"], "the launcher enabled again", 30))
        self.assertTrue(s.launcher_running())


if __name__ == "__main__":
    main()
