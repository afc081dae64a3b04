"""The bundled example menu (examples/menu.txt) and how the launcher shows it."""

import functools
import os
import re

from .screen import Screenshot
from .waiting import WaitTimeout, wait_until
from .session import control
from .constants import CHECKOUT, ENTRY_BUTTONS, ENTRY_LABELS

EXAMPLES = os.path.join(CHECKOUT, "examples")

# By entry index: title and button picture.
EXAMPLE_ENTRIES = [
    ("Documents", "documents.png"),
    ("Browser", "browser.bmp"),
    ("Tasks", "reports.bmp"),
    ("Terminal", "terminal.bmp"),
    ("Pictures", "pictures.bmp"),
    ("Games", "music.bmp"),
    ("Settings", "settings.bmp"),
    ("Letters", "mail.bmp"),
]


def _background():
    with open(os.path.join(EXAMPLES, "menu.txt"), encoding="cp1252") as f:
        red, green, blue = re.search(r'^-k "(\d+):(\d+):(\d+)"', f.read(), re.MULTILINE).groups()
    return int(red), int(green), int(blue)


# The colour its -k line gives the launcher's background.
EXAMPLE_BACKGROUND = _background()

# The files that entries 2 and 5 need besides their programs (below C:); the workstation's
# suites install them. Without them these two entries are unavailable.
SUITE_FILES = [
    "ZEP_API/System/TORVEX/EXE/launch.exe",
    "Palvex/QDSRepair/System/APPS/QDSRepair/QDS.exe",
]
NEEDS_SUITE = {2, 5}


def mean_colour(pixels):
    pixels = list(pixels)
    return tuple(sum(p[channel] for p in pixels) / len(pixels) for channel in range(3))


def middle(rect, share=0.5):
    """The middle share of a rectangle in each direction: clear of borders and rounded corners."""
    left, top, right, bottom = rect
    dx, dy = int((right - left) * (1 - share) / 2), int((bottom - top) * (1 - share) / 2)
    return left + dx, top + dy, right - dx, bottom - dy


@functools.lru_cache(maxsize=None)
def picture_colour(picture):
    """The mean colour of the middle of an example picture."""
    bitmap = Screenshot.load(os.path.join(EXAMPLES, "images", picture))
    return mean_colour(bitmap.pixels(middle((0, 0, bitmap.width, bitmap.height))))


def shows_picture(window, shot, entry):
    """(its picture's colour, the colour shown, whether they match) for an entry's button."""
    expected = picture_colour(EXAMPLE_ENTRIES[entry][1])
    shown = mean_colour(shot.pixels(middle(control(window, ENTRY_BUTTONS[entry])["rect"])))
    return expected, shown, all(abs(a - b) < 8 for a, b in zip(expected, shown))


def painted_screenshot(session, window, save_as, unavailable=(), timeout=30):
    """A screenshot, saved as save_as in the artifacts, taken once every available button shows
    its picture (the window paints its buttons one after another after it shows), or after
    timeout seconds, for check_example_shown to say what is missing."""
    available = [entry for entry in range(len(EXAMPLE_ENTRIES)) if entry not in unavailable]

    def painted():
        shot = session.screenshot()
        return all(shows_picture(window, shot, entry)[2] for entry in available)

    try:
        wait_until(painted, timeout, "every available button to show its picture")
    except WaitTimeout:
        pass  # the check that follows names the buttons that are not shown
    return session.screenshot(save_as)


def check_example_shown(test, window, shot, unavailable=()):
    """Asserts that the launcher window (as the window spy read it) and the screenshot show
    the example menu: every title, each available entry's button enabled and in its picture's
    colours, the unavailable ones disabled and drawn in greys."""
    for entry, (title, picture) in enumerate(EXAMPLE_ENTRIES):
        with test.subTest(entry=entry, title=title):
            button = control(window, ENTRY_BUTTONS[entry])
            test.assertEqual(title, control(window, ENTRY_LABELS[entry])["text"])
            if entry in unavailable:
                test.assertFalse(button["enabled"], f"{title} should be unavailable")
                test.assertLess(shot.colourful_fraction(middle(button["rect"])), 0.01, f"{title} is not drawn in greys")
                continue
            test.assertTrue(button["enabled"], f"{title} is not available")
            expected, shown, same = shows_picture(window, shot, entry)
            test.assertTrue(same, f"{title}'s button shows {shown}, its picture's middle is {expected}")
