"""Launching entries end to end: the subst.exe double, the probe program the entries start,
the launch watcher, and the launcher's own trace of each launch step.

A LaunchSession is a Session whose launcher runs with
  - the subst.exe double installed in the prefix's system folder and loaded through a DLL
    override (Wine's own subst does nothing), logging to subst.log;
  - QL_PROBE_LOG naming probe.log for every probe it starts;
  - WINEDEBUG=warn+seh, so Wine prints each launch trace line on the launcher's standard error;
and with LaunchWatch.exe logging display changes and the launcher's window state to watch.log.
"""

import os
import re
import shutil

from . import wine
from .jsonlines import read_json_lines
from .session import Session, centre, control
from .constants import ENTRY_BUTTONS, PRE_START_PREREQUISITE
from .testing import LauncherTestCase, entry_block, started
from .waiting import wait_until

LAUNCH_TIMEOUT = 60

# <thread>:warn:seh:OutputDebugStringA "QLauncher: +<ms> ms entry <i>: <event>\n"
_TRACE_LINE = re.compile(r'OutputDebugStringA "QLauncher: \+(\d+) ms entry (-?\d+): (.*?)(?:\\n)?"\s*$')
_ESCAPE = re.compile(r"\\(x[0-9a-fA-F]{2}|.)")
_NAMED_ESCAPES = {"n": "\n", "r": "\r", "t": "\t"}


def _unescape(text):
    """Wine writes the debug string C-escaped."""

    def one(match):
        code = match.group(1)
        return chr(int(code[1:], 16)) if len(code) == 3 else _NAMED_ESCAPES.get(code, code)

    return _ESCAPE.sub(one, text)


def parse_trace(text):
    """[(ms, entry, event)] of every launch trace line in a Wine log."""
    steps = []
    for line in text.splitlines():
        match = _TRACE_LINE.search(line)
        if match:
            steps.append((int(match.group(1)), int(match.group(2)), _unescape(match.group(3))))
    return steps


def launch_block(program, args="", directory=None, mode=None, title=None):
    """An entry block; args follow the program in its -e value, mode is (width, height)."""
    lines = entry_block(f"{program} {args}" if args else program, title, directory=directory)
    if mode:
        lines.insert(-1, f'-r "{mode[0]}:{mode[1]}"')
    return lines


class LaunchSession(Session):
    def __init__(self, name, environment=None, watch_poll_ms=5):
        super().__init__(name, environment)
        self.watch_poll_ms = watch_poll_ms
        self.subst_log = os.path.join(self.work, "subst.log")
        self.probe_log = os.path.join(self.work, "probe.log")
        self.watch_log = os.path.join(self.work, "watch.log")
        self.drive_k = os.path.join(self.prefix.directory, "dosdevices", "k:")
        self._made = []  # folders outside the working folder that this session created
        self._trace_offset = 0

    def start(self):
        super().start()
        self.unmap_drive_k()  # the prefix is shared: no mapping left by an earlier test
        self.prefix.place_fake_subst(self.env.program("FakeSubst.exe"))
        self.run(self.env.program("LaunchWatch.exe"), self.windows_path("watch.log"), str(self.watch_poll_ms))
        wait_until(lambda: self.watch_events("ready"), 60, "the launch watcher")

    def stop(self):
        super().stop()
        self.unmap_drive_k()
        for folder in self._made:
            shutil.rmtree(folder, ignore_errors=True)

    def unmap_drive_k(self):
        if os.path.lexists(self.drive_k):
            os.remove(self.drive_k)

    def launch_environment(self):
        overrides = self.prefix.env()["WINEDLLOVERRIDES"]
        return {
            "WINEDEBUG": "-all,warn+seh",
            "WINEDLLOVERRIDES": f"{overrides};{wine.SUBST_OVERRIDE}",
            "QL_SUBST_LOG": self.windows_path("subst.log"),
            "QL_PROBE_LOG": self.windows_path("probe.log"),
        }

    def start_launcher(self, *args, cwd=None, env=None):
        # The launcher's log in the artifacts may hold earlier runs: its trace starts here.
        log = self.launcher_log()
        self._trace_offset = os.path.getsize(log) if os.path.exists(log) else 0
        return super().start_launcher(*args, cwd=cwd, env=dict(self.launch_environment(), **(env or {})))

    def launcher_log(self):
        return os.path.join(self.artifacts, os.path.basename(self.env.exe) + ".log")

    # -- files the launch uses -----------------------------------------------------------------

    def folder(self, *parts):
        """A folder below the working folder (created); returns its Windows path."""
        os.makedirs(os.path.join(self.work, *parts), exist_ok=True)
        return self.windows_path("\\".join(parts))

    def place_file(self, *parts, content=b""):
        """A file below the working folder; returns its Windows path."""
        self.folder(*parts[:-1])
        with open(os.path.join(self.work, *parts), "wb") as f:
            f.write(content)
        return self.windows_path("\\".join(parts))

    def install_probe(self, *parts):
        """A copy of the probe below the working folder; returns its Windows path."""
        self.folder(*parts[:-1])
        shutil.copyfile(self.env.program("Probe.exe"), os.path.join(self.work, *parts))
        return self.windows_path("\\".join(parts))

    def place_prerequisite(self):
        """The file that entry 2 needs to be available, at its fixed place on C:."""
        top = self.prefix.drive_c(PRE_START_PREREQUISITE[0])
        if not os.path.exists(top):
            self._made.append(top)
        path = self.prefix.drive_c(*PRE_START_PREREQUISITE)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        open(path, "wb").close()

    # -- logs ----------------------------------------------------------------------------------

    def subst_calls(self):
        return read_json_lines(self.subst_log)

    def probe_events(self, event=None):
        return [e for e in read_json_lines(self.probe_log) if event is None or e["event"] == event]

    def watch_events(self, event=None):
        return [e for e in read_json_lines(self.watch_log) if event is None or e["event"] == event]

    def trace(self):
        """The launch trace of the launcher started last: [(ms, entry, event)]."""
        try:
            with open(self.launcher_log(), "rb") as f:
                f.seek(self._trace_offset)
                return parse_trace(f.read().decode("utf-8", "replace"))
        except FileNotFoundError:
            return []

    def trace_events(self):
        return [event for _, _, event in self.trace()]

    def release_probe(self, pid=None):
        """Tells one probe (or every probe, now and later) to end."""
        open(os.path.join(self.work, f"end-{pid}" if pid is not None else "end-all"), "w").close()

    # -- waiting for the launch ----------------------------------------------------------------

    def wait_probe_started(self, count=1, timeout=LAUNCH_TIMEOUT):
        return wait_until(
            lambda: len(self.probe_events("start")) >= count and self.probe_events("start"),
            timeout,
            f"{count} probe start(s)",
        )[count - 1]

    def wait_launcher_back(self, since, timeout=LAUNCH_TIMEOUT):
        """The watcher's first record of the launcher window visible and maximised again after
        it was minimised, both later than since (host clock, ms)."""

        def back():
            minimised = False
            for e in self.watch_events("launcher"):
                if e["t"] <= since:
                    continue
                minimised = minimised or e["minimised"]
                if minimised and e["visible"] and e["maximised"] and not e["minimised"]:
                    return e
            return None

        return wait_until(back, timeout, "the launcher minimised and then maximised again")

    def display_mode(self):
        """(width, height) of the display as a program started now finds it."""
        log = os.path.join(self.work, "display.log")
        before = len(read_json_lines(log))
        self.run(self.env.program("Probe.exe"), "--hold-ms=0", env={"QL_PROBE_LOG": self.windows_path("display.log")})
        record = wait_until(lambda: read_json_lines(log)[before], 60, "the display probe")
        return record["display"]["width"], record["display"]["height"]

    def double_click_entry(self, index, window=None):
        window = window or self.wait_launcher_up()
        x, y = centre(control(window, ENTRY_BUTTONS[index])["rect"])
        self.double_click(x, y)
        return x, y


class LaunchTestCase(LauncherTestCase):
    """A LauncherTestCase whose session is a LaunchSession."""

    def setUp(self):
        self.session = started(self, LaunchSession(self.id().split(".", 1)[1].replace(".", "-")))
