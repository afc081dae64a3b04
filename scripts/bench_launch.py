#!/usr/bin/env python3
"""Overhead of a launch under Wine, from outside (not a test).

    bench_launch.py --build build/win32 [--runs 10]

Each run double-clicks an entry whose program is the probe (it ends by itself after a short
hold) and measures on the host clock:
  - out:  from the double-click to the probe's start;
  - back: from the probe's end to the launcher visible and maximised again (launch watcher),
minus the pauses the launcher prescribes (1000 + 500 ms around each effective display change;
the entries ask for the mode the display already has, so after the warm-up there are none, and
the launcher's own trace says if there were). Entries with and without a directory to map as
K: alternate. The launcher's trace splits "out": the subst.exe double's runs (a Wine program
that starts /bin/sh, standing in for the system's subst, whose own cost this cannot show), the
launcher's own steps, and the rest, which is Wine's (input delivery, the new process's start).
Goal: out and back each under 300 ms.
"""

import argparse
import ctypes
import ctypes.util
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from qlharness.constants import ENTRY_BUTTONS  # noqa: E402
from qlharness.launching import LaunchSession, launch_block  # noqa: E402
from qlharness.session import Environment, centre, control  # noqa: E402
from qlharness.waiting import wait_until  # noqa: E402

GOAL_MS = 300
DISPLAY_PAUSES_MS = 1000 + 500
PROBE_HOLD_MS = 200


def steps_of_last_launch(session):
    """The trace steps (ms, event) of the latest launch: from its last "double-click" step on."""
    steps = [(ms, event) for ms, _, event in session.trace()]
    starts = [i for i, (_, event) in enumerate(steps) if event.startswith("double-click")]
    return steps[starts[-1] :] if starts else []


def step_ms(steps, prefix):
    return next(ms for ms, event in steps if event.startswith(prefix))


def subst_ms(steps):
    """Time from the step before the first subst start to the last subst end."""
    indices = [i for i, (_, event) in enumerate(steps) if event.startswith("subst (")]
    if not indices:
        return 0
    return steps[indices[-1]][0] - steps[max(indices[0] - 1, 0)][0]


def display_pauses_ms(steps, purpose):
    return sum(DISPLAY_PAUSES_MS for _, event in steps if event.startswith(purpose) and ": changed" in event)


class FakeInput:
    """Mouse input through the X test extension, straight from this process: unlike a start of
    xdotool (a few hundred ms here) it tells when the second press went to the server."""

    def __init__(self, display_name):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XFlush.argtypes = self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeMotionEvent.argtypes = [
            ctypes.c_void_p,
            ctypes.c_int,
            ctypes.c_int,
            ctypes.c_int,
            ctypes.c_ulong,
        ]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open X display {display_name}")

    def close(self):
        self.x11.XCloseDisplay(self.display)

    def _button(self, down):
        self.xtst.XTestFakeButtonEvent(self.display, 1, down, 0)
        self.x11.XFlush(self.display)

    def double_click(self, x, y):
        """Returns the host time (ms) at which the second press was sent."""
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self._button(True)
        self._button(False)
        time.sleep(0.08)
        self._button(True)
        pressed = time.time() * 1000
        self._button(False)
        return pressed


def run_once(session, mouse, index, window):
    """The figures of one launch, in ms."""
    starts_before = len(session.probe_events("start"))
    ends_before = len(session.probe_events("end"))
    before_click = time.time() * 1000
    clicked = mouse.double_click(*centre(control(window, ENTRY_BUTTONS[index])["rect"]))
    started = session.wait_probe_started(starts_before + 1)
    ended = wait_until(lambda: session.probe_events("end")[ends_before:], 60, "the probe's end")[0]
    back = session.wait_launcher_back(before_click)
    steps = wait_until(
        lambda: (lambda s: s if s and s[-1][1].startswith("launcher back") else None)(steps_of_last_launch(session)),
        30,
        "the launch's last trace step",
    )
    out_pauses = display_pauses_ms(steps, "display for program")
    back_pauses = display_pauses_ms(steps, "display reset")
    out = started["t"] - clicked - out_pauses
    program_started = step_ms(steps, "program started")
    minimise = step_ms(steps, "double-click")
    start_call = program_started - max(
        ms for ms, _ in steps if ms <= program_started and not _.startswith("program started")
    )
    other = program_started - out_pauses - subst_ms(steps) - minimise - start_call
    return {
        "out": out,
        "  subst double": subst_ms(steps),
        "  minimise": minimise,
        "  start call": start_call,
        "  other steps": other,
        "  Wine": out - subst_ms(steps) - minimise - start_call - other,
        "back": back["t"] - ended["t"] - back_pauses,
        "  trace": step_ms(steps, "launcher back") - step_ms(steps, "program ended") - back_pauses,
    }


def summary(name, values):
    return (
        f"{name:16} median {statistics.median(values):6.0f}  min {min(values):6.0f}  max {max(values):6.0f} ms"
        f"   [{' '.join(f'{v:.0f}' for v in values)}]"
    )


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--runs", type=int, default=10, help="measured launches of each entry")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    environment = Environment(
        exe=os.path.join(build, "app", "QLauncher.exe"),
        programs=os.path.join(build, "tests", "e2e", "programs"),
        prefix=os.path.join(build, "bench-launch-prefix"),
        artifacts=os.path.join(build, "bench-launch"),
    )
    environment.prefix.ensure()

    figures = {"unmapped": [], "mapped": []}
    with LaunchSession("bench-launch", environment, watch_poll_ms=1) as session:
        probe = session.install_probe("apps", "Probe.exe")
        mapped = session.folder("mapped")
        args_text = f"--hold-ms={PROBE_HOLD_MS}"
        session.start_with_config(
            launch_block(probe, args_text, title="unmapped") + launch_block(probe, args_text, mapped, title="mapped")
        )
        window = session.wait_launcher_up()
        mouse = FakeInput(session.display.name)
        try:
            for run in range(args.runs + 1):
                for index, name in enumerate(figures):
                    result = run_once(session, mouse, index, window)
                    if run > 0:  # the first launch of each warms the caches and sets 1024 x 768
                        figures[name].append(result)
                    window = session.launcher()
        finally:
            mouse.close()

    print(f"Launch overhead under Wine, {args.runs} runs per entry, display pauses subtracted.")
    print("out: second press of the double-click to the program's first line = subst double (its")
    print("  runs) + minimise + start call (CreateProcessW of the program) + other steps of the launcher")
    print("  (all from its trace) + Wine (input delivery, and the new process until its first line);")
    print("back: the program's last line to the launcher visible and maximised (seen by the watcher);")
    print("  trace: from the launcher's 'program ended' to its last step, after SW_SHOWMAXIMIZED.")
    for name, results in figures.items():
        print(f"entry {name}:")
        for figure in results[0]:
            print("  " + summary(figure, [r[figure] for r in results]))
        own = statistics.median(r["  minimise"] + r["  start call"] + r["  other steps"] for r in results)
        for what, value in (
            ("out", statistics.median(r["out"] for r in results)),
            ("out, the launcher's own steps", own),
            ("back", statistics.median(r["back"] for r in results)),
        ):
            print(f"  goal {what} < {GOAL_MS} ms: median {value:.0f} ms, {'met' if value < GOAL_MS else 'NOT met'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
