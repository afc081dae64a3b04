"""The windows of one Wine virtual desktop, read from outside with the window spy."""

import json

from .waiting import wait_until

START_TIMEOUT = 120  # a first program of a server, emulated on a loaded 2-core machine, is slow


class Desktop:
    def __init__(self, prefix, display, window_spy):
        self.prefix, self.display, self.window_spy = prefix, display, window_spy

    def inspect(self, images=False):
        """The window spy's snapshot: top-level windows, the launcher, the foreground. images: True
        for the launcher's control bitmaps, "pixels" for them with every pixel (image_pixels)."""
        flag = {False: [], True: ["--images"], "pixels": ["--pixels"]}[images]
        done = self.prefix.run(self.window_spy, *flag, display=self.display)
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
        return self.wait_launcher(lambda w: w["visible"] and w["maximised"], "the launcher window maximised",
                                  timeout, images, gave_up)
