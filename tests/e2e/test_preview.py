#!/usr/bin/env python3
"""qlcheck.exe --preview under Wine: the picture of the launcher's screen for a menu, drawn
by the launcher's own window and code, against the real launcher's screen; and nothing else
happens while it draws."""

import os
import shutil

from qlharness.constants import DESKTOP_SIZE, LAUNCHER_TITLE, NOTEPAD, REGEDIT, RESET_MODE
from qlharness.desktop import Desktop, screen_offset
from qlharness.launching import LaunchSession
from qlharness.screen import Screenshot
from qlharness.testing import LauncherTestCase, entry_block, main, started
from qlharness.waiting import WaitTimeout, wait_until

RED = (220, 30, 30)
GREEN = (30, 200, 60)
AMBER = (240, 170, 20)
BACKGROUND = (10, 120, 200)

# These tests read only the watcher's display changes, never the launcher's state that it polls:
# polling every few milliseconds while qlcheck makes and destroys the launcher's window has
# sent Wine 10's server into an endless loop (about one preview in five), so it polls slowly.
WATCH_POLL_MS = 1000

# The caption bar is the preview's imitation of the system's painting, at the places the system
# lays out. Two parts of it each Wine draws by rules of its own version: the small icon (Wine 10
# puts it 1 px lower than Wine 8) and the glyphs on the caption buttons (Wine 10's restore
# glyph differs in 5 pixels). So the icon's cell may show the icon moved up or down by
# ICON_SHIFT, the buttons may differ in GLYPH_PIXELS each (a missing or wrong button differs
# in hundreds), and the rest of the bar, its colours and the title are compared pixel for pixel.
ICON_SHIFT = 1
GLYPH_PIXELS = 8
CAPTION_BUTTONS = 3  # minimise, restore, close: each about as wide as the bar is high
ICON_CELL_WIDTH = 2 + 16 + 1  # margin, small icon (the system's 16 px), and the gap before the title

# A second virtual desktop, of another size, opened beside the suite's.
OTHER_DESKTOP = "QLPREVIEW"


def intersection(a, b):
    """The rectangle (left, top, right, bottom) that a and b share, or None."""
    left, top, right, bottom = max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3])
    return (left, top, right, bottom) if left < right and top < bottom else None


def describe(difference, rect):
    """A differing_pixels result over the part rect of a picture, in the picture's coordinates."""
    if difference is None:
        return "no screenshot was compared"
    count, box = difference
    if box is not None:
        box = (box[0] + rect[0], box[1] + rect[1], box[2] + rect[0], box[3] + rect[1])
    return f"{count} pixels of the client area {rect} differ, within {box}"


class Preview(LauncherTestCase):
    def setUp(self):
        self.session = started(self, LaunchSession(self.id().split(".", 1)[1].replace(".", "-"),
                                                   watch_poll_ms=WATCH_POLL_MS))
        # The pointer rests in a corner, away from every button (hovering changes nothing, but
        # the real screen and the picture then surely see the same).
        self.session.xdotool("mousemove", "--sync", str(DESKTOP_SIZE[0] - 1), str(DESKTOP_SIZE[1] - 1))

    def preview(self, menu, out, *options, qlcheck=None):
        """Runs qlcheck.exe --preview in the prefix's desktop with the launch tests' doubles
        in place (a drive mapping or a started program would be logged); its exit status,
        report and error text."""
        s = self.session
        done = s.prefix.run(qlcheck or os.environ["QL_E2E_QLCHECK"], "--preview", s.windows_path(out), *options,
                            menu, cwd=s.work, display=s.display.name, env=s.launch_environment())
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def picture(self, name):
        return Screenshot.load(os.path.join(self.session.work, name))

    def test_png_and_bmp_show_the_background_and_the_red_picture_whole(self):
        s = self.session
        red = s.write_bitmap("red.bmp", 40, 40, RED)
        menu = s.write_config("menu.txt", [f'-k "{BACKGROUND[0]}:{BACKGROUND[1]}:{BACKGROUND[2]}"']
                              + entry_block(NOTEPAD, "Notes", red))
        pictures = {}
        # Each picture is needed below: the first that cannot be made ends the test.
        for out, options in (("out.png", ()), ("OUT.BMP", ()), ("large.png", ("--size", "1280x1024"))):
            code, report, error = self.preview(menu, out, *options)
            self.assertEqual((0, ""), (code, error), f"{out}: {report}")
            self.assertIn("Notes", report, f"{out}: the usual report comes too")
            pictures[out] = self.picture(out)
        png, bmp, large = pictures["out.png"], pictures["OUT.BMP"], pictures["large.png"]
        self.assertEqual((1024, 768), (png.width, png.height))
        self.assertEqual((1280, 1024), (large.width, large.height))
        self.assertEqual(png.rgb, bmp.rgb, "PNG and BMP hold the same picture")
        self.assertEqual(BACKGROUND, png.most_common_colour())

        # The picture is stretched over the whole button, which lies inside the screen, and the
        # window's layout does not depend on the screen's size.
        box = png.bounds_of(RED)
        self.assertIsNotNone(box, "no red on the picture")
        left, top, right, bottom = box
        self.assertTrue(0 < left and 0 < top and right < 1024 and bottom < 768, box)
        self.assertGreater((right - left, bottom - top), (100, 100))
        self.assertEqual(1.0, png.fraction_of(box, RED, tolerance=0), "the red picture is cut")
        self.assertEqual(box, large.bounds_of(RED))

    def test_the_picture_is_the_launchers_screen_pixel_for_pixel(self):
        s = self.session
        red, green = s.write_bitmap("red.bmp", 40, 40, RED), s.write_bitmap("green.bmp", 30, 20, GREEN)
        close, banner = s.write_bitmap("close.bmp", 16, 16, AMBER), s.write_bitmap("banner.bmp", 300, 30, GREEN)
        menu = s.write_config("menu.txt", [
            f'-k "{BACKGROUND[0]}:{BACKGROUND[1]}:{BACKGROUND[2]}"', '-q "Leave"', f'-x "{close}"', f'-h "{banner}"',
            '-c "Hidden caption"',
            *entry_block(NOTEPAD, "Notes", red),
            *entry_block("C:\\nowhere\\missing.exe", "Gone", red),  # unavailable: grey and disabled
            *entry_block(REGEDIT, "Registry", green),
            *entry_block("C:\\nowhere\\other.exe", "No picture"),
            *entry_block(NOTEPAD, "Notes again", green),
        ])
        # The suite's desktop, and one of the mode the launcher sets (the preview's default),
        # opened beside it at the screen's top left.
        for width, height in (DESKTOP_SIZE, RESET_MODE):
            with self.subTest(screen=f"{width}x{height}"):
                out = f"preview-{width}.png"
                code, report, error = self.preview(menu, out, "--size", f"{width}x{height}")
                self.assertEqual((0, ""), (code, error), report)
                if (width, height) == DESKTOP_SIZE:
                    desktop = s.desktop
                    s.start_launcher("-f" + menu)
                else:
                    desktop = Desktop(s.prefix, s.display.name, s.env.program("WindowSpy.exe"), name=OTHER_DESKTOP)
                    s.run("explorer", f"/desktop={OTHER_DESKTOP},{width}x{height}", s.env.exe, "-f" + menu)
                self.assert_screen_shows(self.picture(out), out, desktop)
                s.restart_wine()

    def assert_screen_shows(self, picture, name, desktop):
        """Waits (bounded) until the display shows the picture where it shows the launcher of
        desktop: the client area pixel for pixel, the caption bar within the caption tolerance.
        Says where they differ when they never do."""
        s = self.session
        window = desktop.wait_launcher_up()
        # The picture is the screen in the system's coordinates, with the client area where the
        # system lays it out; the display may show the window moved, and then cuts off as much
        # at the right and bottom, which is compared nowhere.
        dx, dy = screen_offset(s.display.name, window)
        shown = intersection((0, 0, picture.width, picture.height),
                             (-dx, -dy, picture.width - dx, picture.height - dy))
        client = intersection(window["client"], shown)
        caption = intersection((0, 0, picture.width, window["client"][1]), shown)
        self.assertIsNotNone(client, f"no client area on the screen: {window}")

        def on_screen(rect):
            return rect[0] + dx, rect[1] + dy, rect[2] + dx, rect[3] + dy
        last = {}

        def client_same():
            last["shot"] = s.screenshot()
            last["client"] = last["shot"].crop(on_screen(client)).differing_pixels(picture.crop(client))
            return last["client"][0] == 0
        try:
            wait_until(client_same, 90, "the launcher's client area to equal the preview's")
        except WaitTimeout as timeout:
            self.fail_with_pictures(name, f"{timeout}; {describe(last.get('client'), client)}, shown moved by "
                                          f"({dx}, {dy})")
        try:
            self.assert_caption_alike(last["shot"], picture, caption, on_screen)
        except AssertionError as difference:
            self.fail_with_pictures(name, str(difference))

    def assert_caption_alike(self, shot, picture, caption, on_screen):
        """The caption bar of the picture against the screen's, within the caption tolerance."""
        left, top, right, bottom = caption
        height = bottom - top
        icon = (left, top + 1, left + ICON_CELL_WIDTH, bottom - 2)  # clear of the bar's first and last rows

        def icon_moved_by(shift):
            moved = on_screen(icon)
            return shot.crop((moved[0], moved[1] + shift, moved[2], moved[3] + shift)).differing_pixels(
                picture.crop(icon))[0] == 0
        self.assertTrue(any(icon_moved_by(shift) for shift in range(-ICON_SHIFT, ICON_SHIFT + 1)),
                        f"the caption's small icon differs, also moved up or down by {ICON_SHIFT} px")
        bar = (left + ICON_CELL_WIDTH, top, right - CAPTION_BUTTONS * height, bottom)
        self.assertEqual((0, None), shot.crop(on_screen(bar)).differing_pixels(picture.crop(bar)),
                         "the caption bar differs between the icon and the buttons")
        buttons = (bar[2], top, right, bottom)
        count, box = shot.crop(on_screen(buttons)).differing_pixels(picture.crop(buttons))
        self.assertLessEqual(count, CAPTION_BUTTONS * GLYPH_PIXELS,
                             f"the caption buttons differ in {count} pixels, within {box} of {buttons}")

    def fail_with_pictures(self, name, message):
        s = self.session
        s.screenshot("launcher-" + name)
        shutil.copyfile(os.path.join(s.work, name), os.path.join(s.artifacts, name))
        self.fail(f"{message} (launcher-{name} and {name} in the artifacts)")

    def test_while_a_launcher_runs_nothing_else_happens(self):
        s = self.session
        directory = s.folder("app")
        menu = s.write_config("menu.txt", entry_block(NOTEPAD, "Notes", directory=directory)
                              + entry_block(REGEDIT, "Registry"))
        s.start_launcher("-f" + menu)
        before = s.wait_launcher_up()
        self.assertTrue(before["isForeground"])
        wait_until(s.notifications, 60, "the start-up notification")
        screen = s.screenshot()
        mode = s.display_mode()

        code, report, error = self.preview(menu, "preview.png", "--all-available")
        self.assertEqual((0, ""), (code, error), report)

        after = s.launcher()
        self.assertEqual(before["hwnd"], after["hwnd"])
        self.assertTrue(after["visible"] and after["maximised"] and after["isForeground"], after)
        self.assertEqual(before["focusId"], after["focusId"])
        self.assertEqual(1, len(s.windows_titled(LAUNCHER_TITLE)), "a second launcher window")
        self.assertEqual(0, screen.differing_pixels(s.screenshot())[0], "the screen changed")
        self.assertEqual(1, len(s.notifications()), "the companion was notified")
        self.assertEqual([], s.subst_calls(), "a drive was mapped")
        self.assertFalse(os.path.lexists(s.drive_k))
        self.assertEqual([], s.watch_events("displaychange"))
        self.assertEqual(mode, s.display_mode())

    def test_pictures_that_cannot_be_made_are_exit_status_2_with_the_reason(self):
        s = self.session
        menu = s.write_config("menu.txt", entry_block(NOTEPAD, "Notes"))
        code, _, error = self.preview(menu, "no-such-folder\\out.png")
        self.assertEqual(2, code)
        self.assertIn("cannot write the preview", error)
        self.assertIn("no-such-folder", error)

        alone = os.path.join(s.work, "alone")
        os.makedirs(alone)
        shutil.copyfile(os.environ["QL_E2E_QLCHECK"], os.path.join(alone, "qlcheck.exe"))
        code, report, error = self.preview(menu, "out.png", qlcheck=os.path.join(alone, "qlcheck.exe"))
        self.assertEqual(2, code, report)
        self.assertIn("QLauncher.exe", error)
        self.assertIn(s.windows_path("alone\\QLauncher.exe"), error)
        self.assertFalse(os.path.exists(os.path.join(s.work, "out.png")))


if __name__ == "__main__":
    main()
