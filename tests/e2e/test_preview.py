#!/usr/bin/env python3
"""qlcheck.exe --preview under Wine: the picture of the launcher's screen for a menu, drawn
by the launcher's own window and code, against the real launcher's screen; and nothing else
happens while it draws."""

import os
import shutil
import struct

from qlharness.constants import DESKTOP_SIZE, LAUNCHER_TITLE, NOTEPAD, REGEDIT, RESET_MODE
from qlharness.desktop import Desktop
from qlharness.launching import LaunchSession
from qlharness.preview_screen import ScreenAgainstPreview
from qlharness.screen import Screenshot
from qlharness.testing import LauncherTestCase, entry_block, main, started
from qlharness.waiting import wait_until

RED = (220, 30, 30)
GREEN = (30, 200, 60)
AMBER = (240, 170, 20)
BACKGROUND = (10, 120, 200)

# These tests read only the watcher's display changes, never the launcher's state that it polls:
# polling every few milliseconds while qlcheck makes and destroys the launcher's window has
# sent Wine 10's server into an endless loop (about one preview in five), so it polls slowly.
WATCH_POLL_MS = 1000

# A second virtual desktop, of another size, opened beside the suite's.
OTHER_DESKTOP = "QLPREVIEW"


class Preview(ScreenAgainstPreview, LauncherTestCase):
    def setUp(self):
        self.session = started(
            self, LaunchSession(self.id().split(".", 1)[1].replace(".", "-"), watch_poll_ms=WATCH_POLL_MS)
        )
        # The pointer rests in a corner, away from every button (hovering changes nothing, but
        # the real screen and the picture then surely see the same).
        self.session.xdotool("mousemove", "--sync", str(DESKTOP_SIZE[0] - 1), str(DESKTOP_SIZE[1] - 1))

    def preview(self, menu, out, *options, qlcheck=None):
        """Runs qlcheck.exe --preview in the prefix's desktop with the launch tests' doubles
        in place (a drive mapping or a started program would be logged); its exit status,
        report and error text."""
        s = self.session
        done = s.prefix.run(
            qlcheck or os.environ["QL_E2E_QLCHECK"],
            "--preview",
            s.windows_path(out),
            *options,
            menu,
            cwd=s.work,
            display=s.display.name,
            env=s.launch_environment(),
        )
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def picture(self, name):
        return Screenshot.load(os.path.join(self.session.work, name))

    def test_png_and_bmp_show_the_background_and_the_red_picture_whole(self):
        s = self.session
        red = s.write_bitmap("red.bmp", 40, 40, RED)
        menu = s.write_config(
            "menu.txt", [f'-k "{BACKGROUND[0]}:{BACKGROUND[1]}:{BACKGROUND[2]}"'] + entry_block(NOTEPAD, "Notes", red)
        )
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
        with open(os.path.join(s.work, "OUT.BMP"), "rb") as f:
            header = f.read(54)
        self.assertEqual((24, 0), struct.unpack_from("<HI", header, 28), "an uncompressed 24-bit bitmap")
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
        menu = s.write_config(
            "menu.txt",
            [
                f'-k "{BACKGROUND[0]}:{BACKGROUND[1]}:{BACKGROUND[2]}"',
                '-q "Leave"',
                f'-x "{close}"',
                f'-h "{banner}"',
                '-c "Hidden caption"',
                *entry_block(NOTEPAD, "Notes", red),
                *entry_block("C:\\nowhere\\missing.exe", "Gone", red),  # unavailable: grey and disabled
                *entry_block(REGEDIT, "Registry", green),
                *entry_block("C:\\nowhere\\other.exe", "No picture"),
                *entry_block(NOTEPAD, "Notes again", green),
            ],
        )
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

    def test_while_a_launcher_runs_nothing_else_happens(self):
        s = self.session
        directory = s.folder("app")
        menu = s.write_config(
            "menu.txt", entry_block(NOTEPAD, "Notes", directory=directory) + entry_block(REGEDIT, "Registry")
        )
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
