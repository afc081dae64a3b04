"""The launcher's screen against qlcheck's preview of it: the client area pixel for pixel
where the display shows it, the caption bar, which the preview imitates, within a named
tolerance."""

import os
import shutil

from .desktop import screen_offset
from .waiting import WaitTimeout, wait_until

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


class ScreenAgainstPreview:
    """For a LauncherTestCase with a started session in self.session."""

    def assert_screen_shows(self, picture, name, desktop):
        """Waits (bounded) until the display shows the picture where it shows the launcher of
        desktop: the client area pixel for pixel, the caption bar within the caption tolerance.
        Says where they differ when they never do."""
        s = self.session
        window = desktop.wait_launcher_up()
        # The picture is the screen in the system's coordinates, with the client area where the
        # system lays it out; the display may show the window moved, and then cuts off as much
        # at the right and bottom, which is compared nowhere. Where the display shows it is read
        # again at every poll: on a busy machine the X window may reach its place after the
        # system reports the window maximised.
        last = {}

        def placed():
            dx, dy = screen_offset(s.display.name, window)
            shown = intersection(
                (0, 0, picture.width, picture.height), (-dx, -dy, picture.width - dx, picture.height - dy)
            )
            last["offset"] = dx, dy
            last["client"] = intersection(window["client"], shown)
            last["caption"] = intersection((0, 0, picture.width, window["client"][1]), shown)
            self.assertIsNotNone(last["client"], f"no client area on the screen: {window}")

        def on_screen(rect):
            dx, dy = last["offset"]
            return rect[0] + dx, rect[1] + dy, rect[2] + dx, rect[3] + dy

        def client_same():
            placed()
            last["shot"] = s.screenshot()
            client = last["client"]
            last["difference"] = last["shot"].crop(on_screen(client)).differing_pixels(picture.crop(client))
            return last["difference"][0] == 0

        try:
            wait_until(client_same, 90, "the launcher's client area to equal the preview's")
        except WaitTimeout as timeout:
            self.fail_with_pictures(
                name,
                f"{timeout}; {describe(last.get('difference'), last.get('client'))}, "
                f"shown moved by {last.get('offset')}",
            )
        try:
            self.assert_caption_alike(last["shot"], picture, last["caption"], on_screen)
        except AssertionError as difference:
            self.fail_with_pictures(name, str(difference))

    def assert_caption_alike(self, shot, picture, caption, on_screen):
        """The caption bar of the picture against the screen's, within the caption tolerance."""
        left, top, right, bottom = caption
        height = bottom - top
        icon = (left, top + 1, left + ICON_CELL_WIDTH, bottom - 2)  # clear of the bar's first and last rows

        def icon_moved_by(shift):
            moved = on_screen(icon)
            return (
                shot.crop((moved[0], moved[1] + shift, moved[2], moved[3] + shift)).differing_pixels(
                    picture.crop(icon)
                )[0]
                == 0
            )

        self.assertTrue(
            any(icon_moved_by(shift) for shift in range(-ICON_SHIFT, ICON_SHIFT + 1)),
            f"the caption's small icon differs, also moved up or down by {ICON_SHIFT} px",
        )
        bar = (left + ICON_CELL_WIDTH, top, right - CAPTION_BUTTONS * height, bottom)
        self.assertEqual(
            (0, None),
            shot.crop(on_screen(bar)).differing_pixels(picture.crop(bar)),
            "the caption bar differs between the icon and the buttons",
        )
        buttons = (bar[2], top, right, bottom)
        count, box = shot.crop(on_screen(buttons)).differing_pixels(picture.crop(buttons))
        self.assertLessEqual(
            count,
            CAPTION_BUTTONS * GLYPH_PIXELS,
            f"the caption buttons differ in {count} pixels, within {box} of {buttons}",
        )

    def fail_with_pictures(self, name, message):
        s = self.session
        s.screenshot("launcher-" + name)
        shutil.copyfile(os.path.join(s.work, name), os.path.join(s.artifacts, name))
        self.fail(f"{message} (launcher-{name} and {name} in the artifacts)")
