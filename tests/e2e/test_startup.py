#!/usr/bin/env python3
"""Start-up of the launcher: window state, companion notification, texts, availability,
images, banner and background colour."""

from qlharness.constants import BACKGROUND_POINT, BANNER, CAPTION, CLOSE, ENTRY_BUTTONS, ENTRY_LABELS, NOTEPAD, REGEDIT
from qlharness.session import control, image
from qlharness.testing import LauncherTestCase, entry_block, main
from qlharness.waiting import stays_true, wait_until

RED = (220, 30, 30)
GREEN = (30, 200, 60)
SKY = (10, 120, 200)


class StartUp(LauncherTestCase):
    def test_comes_up_maximised_in_front_and_notifies_the_companion_once_after_showing(self):
        window = self.start_and_wait_up(['-c "Main menu"'] + entry_block(NOTEPAD, "Notes"))
        self.assertTrue(window["isForeground"], "launcher is not the foreground window")
        self.assertEqual(CLOSE, window["focusId"], "the Close button should have the keyboard focus")

        notices = wait_until(self.session.notifications, 30, "the start-up notification")
        self.assertTrue(stays_true(lambda: len(self.session.notifications()) == 1, 3), "more than one notification")
        notice = notices[0]
        self.assertEqual((0x5F6, 1, 1, True), (notice["message"], notice["wParam"], notice["lParam"], notice["toEdit"]))
        seen = notice["launcher"]
        self.assertTrue(
            seen["exists"] and seen["visible"] and seen["maximised"],
            f"companion was notified before the window was shown maximised: {seen}",
        )

    def test_texts_come_from_the_file_and_entry_buttons_carry_none(self):
        window = self.start_and_wait_up(
            ['-c "Hidden caption"', '-q "Leave"'] + entry_block(NOTEPAD, "Notes") + entry_block(REGEDIT, "Registry")
        )
        self.assertEqual("Leave", control(window, CLOSE)["text"])
        caption = control(window, CAPTION)
        self.assertEqual(("Hidden caption", False), (caption["text"], caption["visible"]))
        self.assertEqual("Notes", control(window, ENTRY_LABELS[0])["text"])
        self.assertEqual("Registry", control(window, ENTRY_LABELS[1])["text"])
        for button in ENTRY_BUTTONS:
            with self.subTest(button=button):
                self.assertEqual("", control(window, button)["text"])

    def test_unavailable_entries_are_disabled_and_drawn_without_colour(self):
        s = self.session
        red = s.write_bitmap("red.bmp", 40, 40, RED)
        lines = (
            entry_block(NOTEPAD, "Here", red)
            + entry_block("C:\\nowhere\\missing.exe", "Gone", red)
            + entry_block("k:\\nothing.exe", "Small k", red)
        )
        window = self.start_and_wait_up(lines, images=True)
        available, missing = control(window, ENTRY_BUTTONS[0]), control(window, ENTRY_BUTTONS[1])
        self.assertTrue(available["enabled"])
        for entry in range(1, 8):  # missing program, or no entry block at all
            with self.subTest(entry=entry):
                self.assertFalse(control(window, ENTRY_BUTTONS[entry])["enabled"])

        for button, rect in ((ENTRY_BUTTONS[0], available["rect"]), (ENTRY_BUTTONS[1], missing["rect"])):
            with self.subTest(image_of=button):
                loaded = image(window, button)
                self.assertTrue(loaded["hasImage"])
                self.assertEqual(
                    (rect[2] - rect[0], rect[3] - rect[1]),
                    (loaded["width"], loaded["height"]),
                    "button image is not loaded at the button's size",
                )
        # This Wine ignores LR_MONOCHROME for bitmap files (the image keeps the screen's depth),
        # so the black-and-white look is checked where the user sees it: the disabled button is
        # drawn in greys only, while the available one shows the file's red.
        shot = s.screenshot("entries.png")
        self.assertGreater(shot.colourful_fraction(inner(available["rect"])), 0.5)
        self.assertLess(shot.colourful_fraction(inner(missing["rect"])), 0.01)

    def test_banner_keeps_1024_by_78_with_and_without_its_option(self):
        window = self.start_and_wait_up(entry_block(NOTEPAD))
        self.assertEqual((1024, 78), size(control(window, BANNER)["rect"]))

    def test_banner_option_replaces_the_image_at_the_banner_size(self):
        s = self.session
        small = s.write_bitmap("banner.bmp", 200, 30, GREEN)
        window = self.start_and_wait_up([f'-h "{small}"'] + entry_block(NOTEPAD), images=True)
        banner = control(window, BANNER)
        self.assertEqual((1024, 78), size(banner["rect"]))
        loaded = image(window, BANNER)
        self.assertEqual((1024, 78), (loaded["width"], loaded["height"]))
        self.assertGreater(s.screenshot("banner.png").fraction_of(inner(banner["rect"]), GREEN), 0.95)

    def test_background_colour_from_the_file_and_by_default(self):
        for lines, colour in (([f'-k "{SKY[0]}:{SKY[1]}:{SKY[2]}"'], SKY), ([], (232, 232, 232))):
            with self.subTest(colour=colour):
                self.start_and_wait_up(lines + entry_block(NOTEPAD, "Notes"))
                shot = self.session.screenshot(f"background-{colour[0]}.png")
                self.assertEqual(colour, shot.pixel(*BACKGROUND_POINT))
                self.session.key("Escape")
                self.session.wait_launcher_exit()


def inner(rect, margin=8):
    """The inside of a control, clear of its border."""
    left, top, right, bottom = rect
    return left + margin, top + margin, right - margin, bottom - margin


def size(rect):
    return rect[2] - rect[0], rect[3] - rect[1]


if __name__ == "__main__":
    main()
