#!/usr/bin/env python3
"""What the fleet page's screens cost, under Wine (not a test):

    bench_fleet_report.py --build build/win32 [--sizes 10,100,1000] [--runs 3] [--prefix DIR]

For each fleet size N, a folder of N menus that all look different (each its own group, so
each needs a screen of its own: the worst case) is checked by one qlcheck.exe run without
--report, and by one with --report; the difference, divided by N, is the screens' and the
page's cost per menu. A lone --preview of one of the menus (process start, window and one
screen) is what each menu would cost without the fleet's one window. Also a fleet of N menus in
five looks (one screen per look). Prints the medians of --runs runs, and the page's size.
"""

import argparse
import os
import shutil
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from qlharness.bitmaps import solid, write_bmp  # noqa: E402
from qlharness.constants import NOTEPAD, REGEDIT  # noqa: E402
from qlharness.session import Environment, Session  # noqa: E402
from qlharness.testing import entry_block  # noqa: E402


def write_fleet(folder, count, looks):
    """count menus in `looks` looks (None: each its own), with BMP pictures; returns the first."""
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name, colour in (("red.bmp", (220, 30, 30)), ("green.bmp", (30, 200, 60))):
        write_bmp(os.path.join(folder, name), 64, 48, solid(colour))
    for i in range(count):
        look = i if looks is None else i % looks
        lines = [
            f'-k "{look % 256}:{look // 256 % 256}:128"',
            '-q "Leave"',
            *entry_block(NOTEPAD, f"Notes {look}", "red.bmp"),
            *entry_block(REGEDIT, "Registry", "green.bmp"),
            *entry_block("C:\\nowhere\\gone.exe", "Gone"),
        ]
        with open(os.path.join(folder, f"kiosk{i:04d}.txt"), "wb") as f:
            f.write("".join(line + "\r\n" for line in lines).encode("cp1252"))
    return os.path.join(folder, "kiosk0000.txt")


def timed(session, qlcheck, *args, cwd):
    started = time.monotonic()
    done = session.prefix.run(qlcheck, *args, cwd=cwd, display=session.display.name)
    elapsed = time.monotonic() - started
    if done.returncode not in (0, 1):
        sys.exit(f"qlcheck.exe {' '.join(args)}: exit status {done.returncode}: {done.stderr.decode()[:400]}")
    return elapsed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--sizes", default="10,100")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--prefix", help="a Wine prefix to use (default: the build's bench-prefix, made if missing)")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    environment = Environment(
        exe=os.path.join(build, "app", "QLauncher.exe"),
        programs=os.path.join(build, "tests", "e2e", "programs"),
        prefix=args.prefix or os.path.join(build, "bench-prefix"),
        artifacts=os.path.join(build, "bench"),
    )
    environment.prefix.ensure()
    qlcheck = os.path.join(build, "app", "qlcheck.exe")
    with Session("bench-fleet", environment, companion=False) as session:
        work = session.work
        page = os.path.join(work, "fleet.html")
        windows_page = session.windows_path("fleet.html")
        first = write_fleet(os.path.join(work, "lone"), 1, None)
        lone = statistics.median(
            timed(
                session,
                qlcheck,
                "--preview",
                session.windows_path("lone.png"),
                "--all-available",
                session.windows_path("lone\\" + os.path.basename(first)),
                cwd=work,
            )
            for _ in range(args.runs + 1)
        )
        print(f"lone --preview of one menu: {lone * 1000:.0f} ms (process start, window, one screen)")
        for size in (int(n) for n in args.sizes.split(",")):
            for looks, what in ((None, "all different"), (5, "in 5 looks")):
                folder = os.path.join(work, f"fleet-{size}")
                write_fleet(folder, size, looks)
                windows_folder = session.windows_path(f"fleet-{size}")
                plain = statistics.median(
                    timed(session, qlcheck, "--fleet", windows_folder, cwd=work) for _ in range(args.runs)
                )
                report = statistics.median(
                    timed(session, qlcheck, "--report", windows_page, windows_folder, cwd=work)
                    for _ in range(args.runs)
                )
                per_menu = (report - plain) / size
                print(
                    f"{size:5} menus, {what:13}: check {plain:7.2f} s, with --report {report:7.2f} s; "
                    f"screens and page {per_menu * 1000:6.0f} ms a menu ({per_menu / lone:.2f} of a lone "
                    f"--preview); page {os.path.getsize(page) / size / 1024:.0f} KB a menu"
                )
    return 0


if __name__ == "__main__":
    sys.exit(main())
