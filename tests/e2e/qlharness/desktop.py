"""The windows of one Wine virtual desktop, read from outside with the window spy, and where
the display shows them."""

import json
import re
import subprocess

from .waiting import wait_until

START_TIMEOUT = 120  # a first program of a server, emulated on a loaded 2-core machine, is slow


class SpyError(Exception):
    """The window spy could not read the desktop (while polling: not yet)."""


class Desktop:
    def __init__(self, prefix, display, window_spy, name=None):
        """name: the virtual desktop to read; None for the one the prefix's programs open in."""
        self.prefix, self.display, self.window_spy = prefix, display, window_spy
        self.spy_options = ["--desktop", name] if name else []

    def inspect(self, images=False):
        """The window spy's snapshot: top-level windows, the launcher, the foreground. images: True
        for the launcher's control bitmaps, "pixels" for them with every pixel (image_pixels)."""
        flag = {False: [], True: ["--images"], "pixels": ["--pixels"]}[images]
        done = self.prefix.run(self.window_spy, *self.spy_options, *flag, display=self.display)
        if done.returncode != 0:
            raise SpyError(f"the window spy failed ({done.returncode}): {done.stderr.decode(errors='replace')}")
        return json.loads(done.stdout.decode("utf-8"))

    def launcher(self, images=False):
        """The launcher's main window as the window spy reads it, or None."""
        snapshot = self.inspect(images)
        for window in snapshot["windows"]:
            if window["hwnd"] == snapshot["launcher"]:
                window["isForeground"] = snapshot["foreground"] == window["hwnd"]
                return window
        return None

    def windows_titled(self, title):
        return [w for w in self.inspect()["windows"] if w["title"] == title]

    def wait_launcher(self, condition, what, timeout=START_TIMEOUT, images=False, gave_up=lambda: False):
        """Polls the launcher window until condition(window) holds and returns the window;
        stops early with an error once gave_up() is true (say, the launcher has ended)."""

        def check():
            if gave_up():
                raise RuntimeError(f"gave up waiting for {what}")
            window = self.launcher(images)
            return window if window and condition(window) else None

        return wait_until(check, timeout, what, interval=0.2, reraise=RuntimeError)

    def wait_launcher_up(self, timeout=START_TIMEOUT, images=False, gave_up=lambda: False):
        return self.wait_launcher(
            lambda w: w["visible"] and w["maximised"], "the launcher window maximised", timeout, images, gave_up
        )


def screen_offset(display, window):
    """(dx, dy): how far from where the system places a top-level window (as the window spy read
    it) the display shows it. The X window that Wine makes for it starts with the window's own
    corner: Wine 8 puts it where the system has the window, also partly off screen, so (0, 0);
    Wine 10 in a virtual desktop keeps it inside the screen, so a maximised window, which the
    system places one frame width up and left of the screen, shows that far down and right."""
    info = subprocess.run(
        ["xwininfo", "-display", display, "-name", window["title"]],
        capture_output=True,
        text=True,
        check=True,
        timeout=60,
    ).stdout
    x, y = (int(re.search(rf"Absolute upper-left {axis}:\s+(-?\d+)", info).group(1)) for axis in "XY")
    return x - window["rect"][0], y - window["rect"][1]
