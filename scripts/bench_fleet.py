#!/usr/bin/env python3
"""Cost of qlcheck over a fleet of menus, without screens (a benchmark, not a test).

    bench_fleet.py --qlcheck build/native/tools/qlcheck/qlcheck [--sizes 10,100,1000] [--big-file]

For each size, a folder of that many generated menus (eight entries each, with pictures,
K: directories and titles, in five variants) is checked with `qlcheck --fleet FOLDER`, as text
and as JSON. Printed for each run: the exit status, the report's size, the peak resident
memory, the time, the time per menu, and the time each further menu costs over the fleet
before it (the slope: the same figure at every size means time in proportion to the fleet). The
peak should stay flat: only the summary grows with the fleet. --big-file adds a run over the
largest fleet with a sparse 1 GB file among its menus. Each run is made --repeat times: the
fastest time and the largest peak count.
"""

import argparse
import os
import tempfile

from bench_qlcheck import run

VARIANTS = [
    {"caption": "Kiosk", "web": "C:\\Web\\web.exe", "colour": None},
    {"caption": "Kiosk", "web": "C:\\Web\\web2.exe", "colour": None},
    {"caption": "Lobby", "web": "C:\\Web\\web.exe", "colour": None},
    {"caption": "Kiosk", "web": "C:\\Web\\web.exe", "colour": "0:0:128"},
    {"caption": "Kiosk", "web": "C:\\Web\\web.exe", "colour": "40:40:40"},
]


def menu(variant):
    lines = ['-c "%s"' % variant["caption"], '-q "Close"', '-h "C:\\Kiosk\\banner.bmp"']
    if variant["colour"]:
        lines.append('-k "%s"' % variant["colour"])
    for entry in range(8):
        program = variant["web"] if entry == 1 else "C:\\Apps\\app%d.exe /kiosk" % entry
        lines += [
            "[Default]",
            '-m "D:\\Data\\%d"' % entry,
            '-e "%s"' % program,
            '-b "C:\\Kiosk\\button%d.bmp"' % entry,
            '-t "Entry %d"' % entry,
            '-r "1024:768"',
            "[DefaultEnd]",
        ]
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


def make_fleet(folder, count):
    os.makedirs(folder)
    for i in range(count):
        with open(os.path.join(folder, "kiosk%05d.txt" % i), "wb") as f:
            f.write(menu(VARIANTS[i % len(VARIANTS)]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--qlcheck", required=True)
    parser.add_argument("--sizes", default="10,100,1000")
    parser.add_argument("--big-file", action="store_true")
    parser.add_argument("--repeat", type=int, default=3, help="runs of each; the fastest counts")
    options = parser.parse_args()
    qlcheck = os.path.abspath(options.qlcheck)
    sizes = [int(size) for size in options.sizes.split(",")]
    with tempfile.TemporaryDirectory() as work:
        runs = []
        for count in sizes:
            folder = os.path.join(work, "fleet%d" % count)
            make_fleet(folder, count)
            runs.append(("%d menus" % count, count, folder, None))
        if options.big_file:
            runs.append(("%d menus and a 1 GB file" % sizes[-1], sizes[-1] + 1, runs[-1][2], "big.txt"))
        print(
            f"{'fleet':28} {'report':6} {'exit':>4} {'size':>12} {'peak MB':>8} {'s':>7} {'ms/menu':>8}"
            f" {'ms/further menu':>16}  notes"
        )
        before = {}
        for title, count, folder, big in runs:
            if big:
                with open(os.path.join(folder, big), "wb") as f:
                    f.truncate(1 << 30)  # sparse: a gigabyte of NULs to read, none on the disk
            for report in ("text", "json"):
                args = ["--fleet", folder] if report == "text" else ["--json", "--fleet", folder]
                results = [run(qlcheck, args) for _ in range(options.repeat)]
                code, size = results[0][0], results[0][1]
                peak = max(result[3] for result in results)
                seconds = min(result[4] for result in results)
                slope, notes = "", ""
                if big:
                    notes = "%+.3f s for the big file" % (seconds - before[report][1])
                elif report in before:
                    slope = "%.3f" % ((seconds - before[report][1]) * 1000 / (count - before[report][0]))
                if not big:
                    before[report] = (count, seconds)
                print(
                    f"{title:28} {report:6} {code:>4} {size:>12,} {peak:>8.1f} {seconds:>7.3f}"
                    f" {seconds * 1000 / count:>8.3f} {slope:>16}  {notes}"
                )


if __name__ == "__main__":
    main()
