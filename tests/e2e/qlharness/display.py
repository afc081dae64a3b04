"""A private Xvfb on a free display number, so parallel runs never share a screen."""

import os
import subprocess

from .waiting import wait_until

# Where the search for a free number starts; QL_E2E_FIRST_DISPLAY keeps parallel users apart.
FIRST_DISPLAY = int(os.environ.get("QL_E2E_FIRST_DISPLAY", "60"))
RESERVED = {51, 52}


def _taken(number):
    return os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}")


class PrivateDisplay:
    """Xvfb :N with one screen of the given size; stop() ends only this server."""

    def __init__(self, width, height, log_path):
        self.width, self.height = width, height
        self.log_path = log_path
        self.process = None
        self.name = None

    def start(self):
        for number in range(FIRST_DISPLAY, FIRST_DISPLAY + 100):
            if number in RESERVED or _taken(number):
                continue
            with open(self.log_path, "ab") as log:
                process = subprocess.Popen(
                    [
                        "Xvfb",
                        f":{number}",
                        "-screen",
                        "0",
                        f"{self.width}x{self.height}x24",
                        "-nolisten",
                        "tcp",
                        "-noreset",
                    ],
                    stdout=log,
                    stderr=log,
                    start_new_session=True,
                )
            try:
                wait_until(
                    lambda: process.poll() is not None or os.path.exists(f"/tmp/.X11-unix/X{number}"),
                    20,
                    f"Xvfb :{number}",
                )
            except AssertionError:
                process.kill()
                raise
            if process.poll() is None:  # another server may have taken the number meanwhile
                self.process, self.name = process, f":{number}"
                return self
        raise RuntimeError("no free X display number")

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None
