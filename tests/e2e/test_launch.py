#!/usr/bin/env python3
"""Launching entries with real double-clicks: drive K:, working directory, command line, screen
modes, the companion notification, the pre-start program of the third entry and its pause, and
the launcher's return.

Times come from one of two places. A wait of the launcher is measured on its own clock, in its
trace. Across processes a bound holds only where the events are ordered by cause: a program
reports its start some time after it was started (later still on a busy machine), so a lower
bound starts from a moment before the launcher acted (the double-click) and never from another
program's own report; upper bounds keep seconds of margin."""

import os
import time

from qlharness.constants import NOTEPAD, RESET_MODE
from qlharness.launching import LaunchTestCase, launch_block
from qlharness.testing import main
from qlharness.waiting import stays_true, wait_until

SUBST_DIRECTORY = "c:\\windows\\system32"
PRE_START_DIRECTORY = "k:\\torvex\\exe"
RETURN_PAUSE_MS = 15000
PRE_START_WAIT_MS = 10000
CLOCK_TICK_MS = 20  # the launcher's trace clock (GetTickCount) may advance a tick late


def now_ms():
    return time.time() * 1000


def directory_key(path):
    """Windows compares directories without case and without a trailing backslash."""
    return path.lower().rstrip("\\")


def own_path_or_empty(record):
    """Wine hands a program started with an empty argument text its own quoted path as command
    line (Windows hands it an empty one): either way nothing else may be there."""
    return record["commandLine"] in ("", f'"{record["program"]}"')


class Launch(LaunchTestCase):
    def start_and_wait_notified(self, lines):
        """Starts the launcher and waits for its start-up notification."""
        window = self.start_and_wait_up(lines)
        wait_until(self.session.notifications, 30, "the start-up notification")
        return window

    def finish_launch(self, clicked, notices_before=1):
        """Waits for the launcher to come back after the double-click at clicked; returns the
        watcher's record of that and the launch's notification, checking there is only one."""
        s = self.session
        back = s.wait_launcher_back(clicked)
        expected = notices_before + 1
        wait_until(lambda: len(s.notifications()) >= expected, 30, "the launch's notification")
        self.assertTrue(
            stays_true(lambda: len(s.notifications()) == expected, 2),
            f"more than one notification for the launch: {s.notifications()}",
        )
        return back, s.notifications()[-1]

    def launch_steps(self):
        """{event: ms} of the latest launch in the launcher's own trace, once it is complete;
        an event is named by its text before the first ":" or "(", e.g. "program started"."""

        def complete():
            trace = self.session.trace()
            starts = [i for i, (_, _, event) in enumerate(trace) if event.startswith("double-click")]
            steps = trace[starts[-1] :] if starts else []
            return steps if steps and steps[-1][2].startswith("launcher back in front") else None

        steps = wait_until(complete, 30, "the launch's last trace step")
        return {event.split(":")[0].split(" (")[0].strip(): ms for ms, _, event in steps}

    def display_changes(self, mode, after, before=float("inf")):
        return [
            e
            for e in self.session.watch_events("displaychange")
            if (e["width"], e["height"]) == mode and after < e["t"] < before
        ]

    def assert_broadcast_after_change(self, changes, mode, cause):
        """Wine tells the windows itself of a change; the launcher's own broadcast follows after
        its 1000 ms pause, counted here from the cause of the change (the host clock, ms): when
        Wine's notice reaches the watcher is up to Wine."""
        self.assertGreaterEqual(len(changes), 2, f"no broadcast of {mode} after the change: {changes}")
        self.assertGreaterEqual(changes[-1]["t"] - cause, 1000, "the broadcast came without the pause")

    def test_ordinary_entry_runs_mapped_in_its_mode_and_brings_the_launcher_back(self):
        s = self.session
        probe = s.install_probe("apps", "Probe.exe")
        mapped = s.folder("maps", "plain")
        s.place_file("maps", "plain", "marker-plain.txt")
        window = self.start_and_wait_notified(launch_block(probe, "-x 1 a  b", mapped, (800, 600), "Probe"))

        clicked = now_ms()
        s.double_click_entry(0, window)
        started = s.wait_probe_started()
        self.assertTrue(s.launcher()["minimised"], "the launcher is not minimised while its program runs")
        self.assertEqual("-x 1 a  b", started["commandLine"])
        self.assertEqual(SUBST_DIRECTORY, directory_key(started["cwd"]))
        self.assertEqual((800, 600), (started["display"]["width"], started["display"]["height"]))
        self.assertTrue(started["driveK"])
        self.assertIn("marker-plain.txt", started["driveKNames"])

        calls = s.subst_calls()
        self.assertEqual([["k:", "/d"], ["k:", mapped]], [c["arguments"] for c in calls])
        self.assertEqual([SUBST_DIRECTORY] * 2, [directory_key(c["cwd"]) for c in calls])
        self.assertLess(calls[0]["tEnd"], calls[1]["t"], "the unmapping was not waited for")
        self.assertLess(calls[1]["tEnd"], started["t"], "the mapping was not waited for")
        to_entry_mode = self.display_changes((800, 600), clicked, started["t"])
        self.assert_broadcast_after_change(to_entry_mode, (800, 600), clicked)
        # The broadcast is a sent message: the watcher logged it before the launcher went on.
        self.assertGreaterEqual(
            started["t"] - to_entry_mode[-1]["t"], 500 - CLOCK_TICK_MS, "no pause after the broadcast"
        )

        s.release_probe()
        ended = wait_until(lambda: s.probe_events("end"), 60, "the probe's end")[0]
        back, notice = self.finish_launch(clicked)
        self.assertEqual(RESET_MODE, s.display_mode())
        to_reset_mode = self.display_changes(RESET_MODE, ended["t"])
        self.assert_broadcast_after_change(to_reset_mode, RESET_MODE, ended["t"])
        self.assertGreater(notice["t"], to_reset_mode[-1]["t"], "the companion was notified before the reset")
        # The companion reads its message whenever it gets to it: the order is the launcher's.
        self.assertEqual(
            ["display reset to 1024x768", "companion notified", "launcher back in front, maximised"],
            list(self.launch_steps())[-3:],
        )
        window = s.launcher()
        self.assertTrue(window["maximised"] and window["isForeground"], f"launcher not back in front: {window}")
        self.assertEqual(
            os.path.realpath(os.path.join(s.work, "maps", "plain")),
            os.path.realpath(s.drive_k),
            "K: does not stay mapped to the entry's directory after the launch",
        )

    def test_directory_with_a_blank_is_mapped_whole_and_a_launch_exe_on_k_runs_in_its_folder(self):
        s = self.session
        mapped = s.folder("maps", "with blank")
        s.install_probe("maps", "with blank", "Tools", "launch.exe")
        window = self.start_and_wait_notified(launch_block("K:\\Tools\\launch.exe", directory=mapped))

        clicked = now_ms()
        s.double_click_entry(0, window)
        started = s.wait_probe_started()
        self.assertEqual([["k:", "/d"], ["k:", mapped]], [c["arguments"] for c in s.subst_calls()])
        self.assertEqual("k:\\tools\\launch.exe", started["program"].lower())
        self.assertEqual("k:\\tools", directory_key(started["cwd"]))
        self.assertTrue(own_path_or_empty(started), f"command line {started['commandLine']!r}")
        s.release_probe()
        self.finish_launch(clicked)

    def test_program_that_cannot_be_started_brings_the_launcher_back_at_once(self):
        s = self.session
        # The file exists, so the entry is available, but it is no program.
        broken = s.place_file("apps", "broken.exe", content=b"not a program")
        window = self.start_and_wait_notified(launch_block(broken, "-x", mode=(800, 600)))

        clicked = now_ms()
        s.double_click_entry(0, window)
        self.finish_launch(clicked)
        events = s.trace_events()
        failed = [e for e in events if e.startswith("program started")]
        self.assertEqual(1, len(failed), events)
        self.assertNotIn("(error 0)", failed[0])
        self.assertNotIn("program ended", events)
        self.assertEqual(RESET_MODE, s.display_mode())

    def test_third_entry_waits_for_its_pre_start_program_and_pauses_only_when_it_started(self):
        s = self.session
        s.place_prerequisite()
        mapped = s.folder("maps", "torvex")
        # "launch.exe" in the program path must not choose the working directory of this entry.
        program = s.install_probe("apps", "launch.exe")
        lines = launch_block(NOTEPAD) + launch_block(NOTEPAD) + launch_block(program, "--hold-ms=0", mapped)
        window = self.start_and_wait_notified(lines)

        # No pre-start program on K:: the entry's program still runs, and there is no pause.
        clicked = now_ms()
        s.double_click_entry(2, window)
        back, notice = self.finish_launch(clicked)
        self.assertEqual(1, len(s.probe_events("start")))
        self.assertLess(back["t"] - notice["t"], RETURN_PAUSE_MS - 5000, "paused without a pre-start program")
        self.assertNotIn(f"return pause {RETURN_PAUSE_MS} ms", self.launch_steps())

        s.install_probe("maps", "torvex", "TORVEX", "EXE", "launch.exe")
        clicked = now_ms()
        s.double_click_entry(2, s.launcher())
        pre_start = s.wait_probe_started(2)
        self.assertEqual(PRE_START_DIRECTORY + "\\launch.exe", pre_start["program"].lower())
        self.assertEqual(PRE_START_DIRECTORY, directory_key(pre_start["cwd"]))
        self.assertTrue(own_path_or_empty(pre_start), f"command line {pre_start['commandLine']!r}")
        self.assertTrue(
            stays_true(lambda: len(s.probe_events("start")) == 2, 1.5),
            "the entry's program started before the pre-start program ended",
        )
        s.release_probe(pre_start["pid"])
        program_start = s.wait_probe_started(3)
        pre_start_end = next(e for e in s.probe_events("end") if e["pid"] == pre_start["pid"])
        self.assertGreater(program_start["t"], pre_start_end["t"])
        self.assertEqual(PRE_START_DIRECTORY, directory_key(program_start["cwd"]))

        back, notice = self.finish_launch(clicked, notices_before=2)
        self.assert_return_paused(clicked, back, notice)

        # A pre-start program that outlasts its 10 s: the launcher goes on and leaves it running.
        clicked = now_ms()
        s.double_click_entry(2, s.launcher())
        pre_start = s.wait_probe_started(4)
        program_start = s.wait_probe_started(5, timeout=60 + PRE_START_WAIT_MS / 1000)
        self.assertGreaterEqual(program_start["t"] - clicked, PRE_START_WAIT_MS, "the 10 s were not waited for")
        self.assertLess(program_start["t"] - pre_start["t"], PRE_START_WAIT_MS + 10000)
        self.assertNotIn(pre_start["pid"], [e["pid"] for e in s.probe_events("end")], "the pre-start program was ended")
        back, notice = self.finish_launch(clicked, notices_before=3)
        steps = self.assert_return_paused(clicked, back, notice)
        waited = steps[f"pre-start program still running after {PRE_START_WAIT_MS // 1000} s, left running"]
        self.assertGreaterEqual(waited - steps["pre-start program started"], PRE_START_WAIT_MS - CLOCK_TICK_MS)
        self.assertLess(steps["program started"], waited + 5000)

    def assert_return_paused(self, clicked, back, notice):
        """The pause on the launcher's clock, its bounds from outside; returns the launch's steps."""
        self.assertGreaterEqual(back["t"] - clicked, RETURN_PAUSE_MS, "no 15 s pause before the return")
        self.assertLess(back["t"] - notice["t"], RETURN_PAUSE_MS + 10000)
        steps = self.launch_steps()
        self.assertEqual(
            ["companion notified", f"return pause {RETURN_PAUSE_MS} ms", "launcher back in front, maximised"],
            list(steps)[-3:],
        )
        pause = steps["launcher back in front, maximised"] - steps[f"return pause {RETURN_PAUSE_MS} ms"]
        self.assertGreaterEqual(pause, RETURN_PAUSE_MS - CLOCK_TICK_MS)
        return steps

    def test_second_double_click_while_a_program_runs_starts_nothing(self):
        s = self.session
        probe = s.install_probe("apps", "Probe.exe")
        window = self.start_and_wait_notified(launch_block(probe, "first"))

        clicked = now_ms()
        x, y = s.double_click_entry(0, window)
        s.wait_probe_started()
        s.double_click(x, y)  # where the button was; the launcher is minimised
        self.assertTrue(stays_true(lambda: len(s.probe_events("start")) == 1, 2), "a second launch began")
        s.release_probe()
        self.finish_launch(clicked)
        self.assertTrue(
            stays_true(lambda: len(s.probe_events("start")) == 1 and len(s.subst_calls()) == 1, 3),
            "a second launch followed the first",
        )

    def test_double_click_on_an_unavailable_entry_starts_nothing(self):
        s = self.session
        probe = s.install_probe("apps", "Probe.exe")
        window = self.start_and_wait_notified(launch_block(probe) + launch_block(s.windows_path("missing.exe")))
        s.double_click_entry(1, window)
        self.assertTrue(
            stays_true(lambda: not s.subst_calls() and not s.trace() and not s.launcher()["minimised"], 3),
            "the unavailable entry was launched",
        )


if __name__ == "__main__":
    main()
