#!/usr/bin/env python3
"""Start-up time of the launcher against the floor dialogs, under the same Wine.

    bench_startup.py --build build/win32 [--runs 15] [--menu examples/menu.txt]
                     [--against-menu OTHER.txt] [--against-exe OTHER/QLauncher.exe]
                     [--first-starts 0]

--against-menu also starts the launcher with a second menu (say, the same pictures as BMP
beside PNG), --against-exe a second launcher (say, the build of the commit before) with the
first menu; each is printed as a ratio of the launcher with the first menu to it.

For each run: from just before the process is started until the window is visible and
maximised (for the launcher also: until the companion has its notification), measured on the
host clock by the logging companion. The programs take turns; one warm-up run of each is not
counted. Prints every time, the medians (with the fastest and slowest run) and the launcher's
ratio to each floor (goal: at most 1.25 against the floor dialog). The platform floor also loads
common controls 6 and COM, as the launcher must; its ratio tells the launcher's own cost apart
from the platform's.

--first-starts N then times N first starts of each launcher: before each, Wine is started
again (a fresh wineserver, virtual desktop and companion), so that the launcher is the first
program the new desktop starts, as after logging on.
"""

import argparse
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from qlharness.constants import LAUNCHER_TITLE  # noqa: E402
from qlharness.session import Environment, Session  # noqa: E402
from qlharness.waiting import wait_until  # noqa: E402
from qlharness.wine import windows_path  # noqa: E402

FLOOR_TITLE = "Floor Dialog"
GOAL = 1.25
FLOORS = ("FloorDialog.exe", "PlatformFloorDialog.exe")


def time_start(session, program, args, cwd, title, needs_notification):
    """Milliseconds from process start until shown (and notified); the program is then closed."""
    already = len(session.companion_events())
    started = time.time() * 1000
    process = session.run(program, *args, cwd=cwd)

    def done():
        new = session.companion_events()[already:]
        shown = [e["t"] for e in new if e["event"] == "shown" and e["title"] == title]
        notified = [e["t"] for e in new if e["event"] == "notify"]
        if shown and (notified or not needs_notification):
            return max(shown[:1] + notified[:1])
        return None

    finished = wait_until(done, 120, f"{title} shown")

    def ended():
        # A key pressed while the window is still settling can be lost: pressed again until
        # the program has ended (the timing above is already taken).
        if process.poll() is not None:
            return True
        session.key("Escape")
        return process.poll() is not None

    wait_until(ended, 60, f"{title} to end", interval=1.0)
    return finished - started


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument(
        "--menu",
        default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples", "menu.txt"),
        help="the launcher's menu; it starts in the menu's folder",
    )
    parser.add_argument("--against-menu", help="a second menu for the same launcher, timed and compared")
    parser.add_argument("--against-exe", help="a second QLauncher.exe with the same menu, timed and compared")
    parser.add_argument(
        "--first-starts",
        type=int,
        default=0,
        help="also time this many first starts of each launcher, each in a fresh Wine desktop",
    )
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    programs = os.path.join(build, "tests", "e2e", "programs")
    environment = Environment(
        exe=os.path.join(build, "app", "QLauncher.exe"),
        programs=programs,
        prefix=os.path.join(build, "bench-prefix"),
        artifacts=os.path.join(build, "bench"),
    )
    environment.prefix.ensure()

    menu = os.path.abspath(args.menu)
    contenders = [
        ("QLauncher.exe", environment.exe, ["-f" + windows_path(menu)], os.path.dirname(menu), LAUNCHER_TITLE, True)
    ]
    comparisons = []
    if args.against_menu:
        other = os.path.abspath(args.against_menu)
        name = "QLauncher.exe " + os.path.basename(other)
        contenders.append(
            (name, environment.exe, ["-f" + windows_path(other)], os.path.dirname(other), LAUNCHER_TITLE, True)
        )
        comparisons.append((f"{os.path.basename(menu)} / {os.path.basename(other)}", name))
    if args.against_exe:
        name = "other QLauncher.exe"
        contenders.append(
            (
                name,
                os.path.abspath(args.against_exe),
                ["-f" + windows_path(menu)],
                os.path.dirname(menu),
                LAUNCHER_TITLE,
                True,
            )
        )
        comparisons.append(("QLauncher.exe / the other QLauncher.exe", name))
    contenders += [(name, environment.program(name), [], None, FLOOR_TITLE, False) for name in FLOORS]

    launchers = [contender for contender in contenders if contender[4] == LAUNCHER_TITLE]
    times = {contender[0]: [] for contender in contenders}
    first = {contender[0]: [] for contender in launchers}
    with Session("bench", environment, watch=(LAUNCHER_TITLE, FLOOR_TITLE)) as session:
        session.xdotool("mousemove", "1200", "900")  # keys go to the desktop under the pointer
        for run in range(args.runs + 1):
            for name, program, program_args, cwd, title, notified in contenders:
                elapsed = time_start(session, program, program_args, cwd, title, notified)
                if run > 0:  # the first run of each warms the caches
                    times[name].append(elapsed)
        for run in range(args.first_starts):
            for name, program, program_args, cwd, title, notified in launchers:
                session.restart_wine()
                first[name].append(time_start(session, program, program_args, cwd, title, notified))

    print("repeated starts in one desktop:")
    medians = report(times)
    for floor in FLOORS:
        ratio = medians["QLauncher.exe"] / medians[floor]
        verdict = f" (goal <= {GOAL}: {'met' if ratio <= GOAL else 'NOT met'})" if floor == FLOORS[0] else ""
        print(f"ratio QLauncher.exe / {floor}: {ratio:.2f}{verdict}")
    for what, name in comparisons:
        print(f"ratio {what}: {medians['QLauncher.exe'] / medians[name]:.2f}")
    if args.first_starts:
        print("first starts, each in a fresh desktop:")
        medians = report(first)
        for what, name in comparisons:
            print(f"ratio {what}: {medians['QLauncher.exe'] / medians[name]:.2f}")
    return 0


def report(times):
    """Prints each program's median, fastest and slowest run and every run; the medians."""
    medians = {name: statistics.median(values) for name, values in times.items()}
    for name, values in times.items():
        print(
            f"{name:24} median {medians[name]:6.0f} ms, min {min(values):6.0f}, max {max(values):6.0f}; runs: "
            + " ".join(f"{v:.0f}" for v in values)
        )
    return medians


if __name__ == "__main__":
    sys.exit(main())
