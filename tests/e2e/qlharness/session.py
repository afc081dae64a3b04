"""A test session: private Xvfb, the Wine virtual desktop, the logging companion, and the
launcher started and read back from outside."""

import base64
import os
import shutil
import subprocess

from . import wine
from .constants import DESKTOP_SIZE
from .desktop import START_TIMEOUT, Desktop
from .display import PrivateDisplay
from .jsonlines import read_json_lines
from .screen import Screenshot
from .bitmaps import write_bmp, solid
from .waiting import wait_until


class Environment:
    """What ctest hands the tests (see tests/e2e/CMakeLists.txt)."""

    def __init__(self, exe=None, programs=None, prefix=None, artifacts=None):
        """Each value not given comes from QL_E2E_EXE, _PROGRAMS, _PREFIX and _ARTIFACTS."""
        self.exe = os.path.abspath(exe or os.environ["QL_E2E_EXE"])
        self.programs = os.path.abspath(programs or os.environ["QL_E2E_PROGRAMS"])
        prefix = prefix or os.environ["QL_E2E_PREFIX"]
        self.prefix = wine.WinePrefix(prefix)
        self.artifacts = artifacts or os.environ.get(
            "QL_E2E_ARTIFACTS", os.path.join(os.path.dirname(self.prefix.directory), "artifacts")
        )

    def program(self, name):
        return os.path.join(self.programs, name)


class Session:
    def __init__(self, name, environment=None, companion=True, watch=()):
        """watch: titles whose maximised appearance the companion logs (event "shown")."""
        self.name = name
        self.env = environment or Environment()
        self.prefix = self.env.prefix
        self.work = self.prefix.drive_c("e2e", name)
        self.artifacts = os.path.join(self.env.artifacts, name)
        self.want_companion = companion
        self.watch = watch
        self.display = None
        self.desktop = None
        self.companion_log = os.path.join(self.work, "companion.log")
        self.launcher_process = None
        self._processes = []

    # -- life cycle ----------------------------------------------------------------------------

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        """Display, desktop and companion; whatever a failed start had begun is ended again."""
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _start(self):
        shutil.rmtree(self.work, ignore_errors=True)
        os.makedirs(self.work)
        os.makedirs(self.artifacts, exist_ok=True)
        self.prefix.kill_server()  # nothing left over from an earlier session of this prefix
        width, height = DESKTOP_SIZE
        self.display = PrivateDisplay(width, height, os.path.join(self.artifacts, "xvfb.log")).start()
        self.desktop = Desktop(self.prefix, self.display.name, self.env.program("WindowSpy.exe"))
        if self.want_companion:
            self.start_companion()

    def stop(self):
        self.prefix.kill_server()
        for process in self._processes:
            try:
                process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                process.kill()
        if self.display:
            self.display.stop()

    def restart_wine(self):
        """Ends every program of the prefix and starts a fresh companion (between cases)."""
        self.prefix.kill_server()
        self.companion_log_reset()
        self.start_companion()

    def start_companion(self):
        watches = [arg for title in self.watch for arg in ("--watch", title)]
        self.run(self.env.program("FakeCompanion.exe"), wine.windows_path(self.companion_log), *watches)
        wait_until(
            lambda: any(e["event"] == "ready" for e in self.companion_events()), START_TIMEOUT, "the companion window"
        )

    # -- programs ------------------------------------------------------------------------------

    def run(self, program, *args, cwd=None, env=None):
        """Starts a Windows program in the prefix on this display, with env added to its
        environment; its output goes to artifacts."""
        environment = dict(self.prefix.env(self.display.name), **(env or {}))
        with open(os.path.join(self.artifacts, os.path.basename(program) + ".log"), "ab") as log:
            process = subprocess.Popen(
                self.prefix.command(program, *args),
                env=environment,
                cwd=cwd or self.work,
                stdout=log,
                stderr=log,
                stdin=subprocess.DEVNULL,
            )
        self._processes.append(process)
        return process

    def start_launcher(self, *args, cwd=None, env=None):
        self.launcher_process = self.run(self.env.exe, *args, cwd=cwd, env=env)
        return self.launcher_process

    def wait_launcher_exit(self, timeout=30):
        """The launcher's exit code once it has ended (bounded)."""
        return wait_until(
            lambda: self.launcher_process.poll() is not None and [self.launcher_process.returncode],
            timeout,
            "the launcher to end",
        )[0]

    def launcher_running(self):
        return self.launcher_process is not None and self.launcher_process.poll() is None

    # -- files ---------------------------------------------------------------------------------

    def windows_path(self, name):
        return "C:\\e2e\\" + self.name + "\\" + name

    def write_config(self, name, lines):
        """A configuration file of 8-bit text with CR LF line ends; returns its Windows path."""
        with open(os.path.join(self.work, name), "wb") as f:
            f.write("".join(line + "\r\n" for line in lines).encode("cp1252"))
        return self.windows_path(name)

    def write_bitmap(self, name, width, height, colour):
        write_bmp(os.path.join(self.work, name), width, height, solid(colour) if isinstance(colour, tuple) else colour)
        return self.windows_path(name)

    def start_with_config(self, lines, name="menu.txt"):
        """Starts the launcher with -f and the path right behind it (no blank, no quotes)."""
        return self.start_launcher("-f" + self.write_config(name, lines))

    # -- reading the desktop -------------------------------------------------------------------

    def inspect(self, images=False):
        return self.desktop.inspect(images)

    def launcher(self, images=False):
        return self.desktop.launcher(images)

    def windows_titled(self, title):
        return self.desktop.windows_titled(title)

    def wait_launcher(self, condition, what, timeout=START_TIMEOUT, images=False):
        return self.desktop.wait_launcher(condition, what, timeout, images)

    def wait_launcher_up(self, timeout=START_TIMEOUT, images=False):
        return self.desktop.wait_launcher_up(timeout, images)

    def companion_events(self):
        return read_json_lines(self.companion_log)

    def companion_log_reset(self):
        """Forgets what the companion has logged so far (between the cases of one test)."""
        open(self.companion_log, "w").close()

    def notifications(self):
        return [e for e in self.companion_events() if e["event"] == "notify"]

    def record_launcher_shows(self, record_name):
        """Hooks the running launcher (started with QL_E2E_SHOW_RECORD naming record_name in
        the working folder) so that each maximised showing of its window is recorded there,
        even one too short to inspect from outside. Returns once the hook is in place."""
        marker = os.path.join(self.work, record_name + ".hooked")
        self.run(self.env.program("WindowSpy.exe"), "--record-shows", self.windows_path(record_name + ".hooked"))
        wait_until(lambda: os.path.exists(marker), 60, "the show recorder")

    def recorded_shows(self, record_name):
        return read_json_lines(os.path.join(self.work, record_name))

    def screenshot(self, save_as=None):
        path = os.path.join(self.artifacts, save_as) if save_as else None
        return Screenshot.capture(self.display.name, path)

    # -- mouse and keyboard --------------------------------------------------------------------

    def xdotool(self, *args):
        subprocess.run(
            ["xdotool", *args],
            env=dict(os.environ, DISPLAY=self.display.name),
            check=True,
            capture_output=True,
            timeout=30,
        )

    def click(self, x, y, button=1):
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", str(button))

    def double_click(self, x, y):
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", "--repeat", "2", "--delay", "80", "1")

    def key(self, *keys):
        """Keys go to the window under the pointer (no window manager): keep it on the desktop."""
        self.xdotool("key", "--delay", "50", *keys)


def centre(rect):
    left, top, right, bottom = rect
    return (left + right) // 2, (top + bottom) // 2


def control(window, control_id):
    for c in window["controls"]:
        if c["id"] == control_id:
            return c
    raise KeyError(f"control {control_id} not in {window['title']!r}")


def image(window, control_id):
    """The in-process image description of a control (needs launcher(images=True))."""
    for entry in (window.get("inproc") or {}).get("images", []):
        if entry["id"] == control_id:
            return entry
    raise KeyError(f"no image record for control {control_id}")


def image_pixels(window, control_id):
    """A control's bitmap as rows of (r, g, b), top row first (needs launcher(images="pixels"))."""
    record = image(window, control_id)
    raw = base64.b64decode(record["rgbBase64"])
    width = record["width"]
    pixels = [tuple(raw[i : i + 3]) for i in range(0, len(raw), 3)]
    return [pixels[y * width : (y + 1) * width] for y in range(record["height"])]
