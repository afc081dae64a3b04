#!/usr/bin/env python3
"""Report size, time and peak memory of qlcheck on crafted menu files (a benchmark, not a test).

    bench_qlcheck.py --qlcheck build/native/tools/qlcheck/qlcheck [--scale 1.0]

The files: one 20 MB line whose quoted value holds every option name (each found inside the
value, each quoting it), 2 M lines of -c "x" (2 M window calls), a 300 MB line on line 4
in front of a block, read under a 400 MB address-space limit (as `ulimit -v 400000`), lines
of half a's and half " -cx" words (the known name in a longer word, thousands of times on one
line) at 800 KB, 4 MB and 20 MB, a 30 MB line of double quotes under the same limit, and one
long line of 1, 20 and 100 MB in a menu of two entries (UTF-8 with and without its line end,
ANSI). For each, in text and JSON: the exit status, the report's size, the peak resident
memory, the time and the time per MB of file (the same figure at every size: time in
proportion to the size); for the long lines also the peak per byte of the line beyond what
qlcheck holds for an empty menu (its UTF-16 text alone is two bytes a byte).
--scale shrinks or grows the files, for a quick look.
"""

import argparse
import json
import os
import subprocess
import tempfile
import time

MB = 1 << 20


def crafted_line(path, size):
    head = b'a "-c -q -x -h -k -r -m -e -b -t '
    with open(path, "wb") as f:
        f.write(head + "\u00e9".encode() * ((size - len(head)) // 2) + b'" " "\n')


def caption_lines(path, count):
    with open(path, "wb") as f:
        f.write(b'-c "x"\n' * count)


def line_past_memory(path, size):
    with open(path, "wb") as f:
        f.write(b'-c "Menu"\n! a comment\n\n-c "')
        chunk = b"x" * MB
        for _ in range(size // MB):
            f.write(chunk)
        f.write(b'"\n[Default]\n-e "C:\\a.exe"\n[DefaultEnd]\n')


def option_words(path, size):
    """Half a's, then " -cx" words: -c inside a longer word, each time after the first -c."""
    with open(path, "wb") as f:
        f.write(b"a" * (size // 2) + b" -cx" * (size // 8) + b"\n")


def quotes(path, size):
    with open(path, "wb") as f:
        chunk = b'"' * MB
        for _ in range(size // MB):
            f.write(chunk)
        f.write(b'"' * (size % MB) + b"\n")


def long_line(path, size, encoding="utf-8", line_end=True):
    """A menu of two entries around one line of size bytes."""
    entry = b'[Default]\n-t "A"\n-e "C:\\a.exe"\n[DefaultEnd]\n'
    with open(path, "wb") as f:
        f.write('-c "Caf\u00e9"\n'.encode(encoding) + entry + b'-q "Quit" ')
        chunk = b"x" * MB
        for _ in range(size // MB):
            f.write(chunk)
        f.write(b"x" * (size % MB))
        if line_end:
            f.write(b"\n" + entry)


def run(qlcheck, args, memory_limit_kb=None, timeout=None):
    """Exit status, report size, the report (when small enough to parse), peak resident memory
    in MB, seconds. GNU time measures the peak: a child of this process would start its count
    from this process's own size."""
    limit = f"ulimit -v {memory_limit_kb}; " if memory_limit_kb else ""
    command = [qlcheck, *args] if timeout is None else ["timeout", str(timeout), qlcheck, *args]
    with tempfile.NamedTemporaryFile("r") as peak:
        started = time.monotonic()
        process = subprocess.Popen(
            ["/usr/bin/time", "-q", "-f", "%M", "-o", peak.name, "sh", "-c", limit + 'exec "$@"', "sh", *command],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
        )
        size, kept = 0, []
        while chunk := process.stdout.read(MB):
            size += len(chunk)
            if size <= 64 * MB:
                kept.append(chunk)
        code = process.wait()
        seconds = time.monotonic() - started
        peak_kb = int(peak.read().split()[-1])
    return code, size, b"".join(kept) if size <= 64 * MB else None, peak_kb / 1024, seconds


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--qlcheck", required=True)
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--timeout", type=int, help="stop each run after this many seconds")
    options = parser.parse_args()
    qlcheck = os.path.abspath(options.qlcheck)
    scale = options.scale
    with tempfile.TemporaryDirectory() as work:
        files = [
            (
                "20 MB line, every option in its value",
                "line.txt",
                lambda p: crafted_line(p, int(20 * MB * scale)),
                None,
            ),
            ('2 M lines of -c "x"', "captions.txt", lambda p: caption_lines(p, int(2_000_000 * scale)), None),
            (
                "300 MB line 4, 400 MB address space",
                "huge.txt",
                lambda p: line_past_memory(p, int(300 * MB * scale)),
                400_000,
            ),
            ("800 KB line, a's then -cx words", "words1.txt", lambda p: option_words(p, int(800_000 * scale)), None),
            ("4 MB line, a's then -cx words", "words4.txt", lambda p: option_words(p, int(4_000_000 * scale)), None),
            ("20 MB line, a's then -cx words", "words20.txt", lambda p: option_words(p, int(20_000_000 * scale)), None),
            ("30 MB of quotes, 400 MB address space", "quotes.txt", lambda p: quotes(p, int(30 * MB * scale)), 400_000),
        ]
        line_sizes = {}  # of the long lines, by file name
        for mb in (1, 20, 100):
            size = int(mb * MB * scale)
            line_sizes.update({f"long{mb}{end}.txt": size + len(b'-q "Quit" ') for end in ("", "-eof", "-ansi")})
            files += [
                (f"{mb} MB line, UTF-8", f"long{mb}.txt", lambda p, s=size: long_line(p, s), None),
                (
                    f"{mb} MB line, UTF-8, no line end",
                    f"long{mb}-eof.txt",
                    lambda p, s=size: long_line(p, s, line_end=False),
                    None,
                ),
                (f"{mb} MB line, ANSI", f"long{mb}-ansi.txt", lambda p, s=size: long_line(p, s, "cp1252"), None),
            ]
        empty = os.path.join(work, "empty.txt")
        open(empty, "wb").close()
        base_peak = run(qlcheck, [empty])[3]
        print(f"{'file':40} {'report':6} {'exit':>4} {'size':>12} {'peak MB':>8} {'s':>6} {'s/MB':>6}  notes")
        for title, name, make, memory_limit in files:
            path = os.path.join(work, name)
            make(path)
            file_mb = os.path.getsize(path) / MB
            for report in ("text", "json"):
                args = ["--json", path] if report == "json" else [path]
                code, size, out, peak, seconds = run(qlcheck, args, memory_limit, options.timeout)
                notes = []
                if code == 124 and options.timeout:
                    notes.append(f"TIMED OUT after {options.timeout} s")
                elif out is None:
                    notes.append("too large to parse here")
                elif report == "json":
                    try:
                        parsed = json.loads(out)
                        notes.append("valid JSON")
                        notes += [
                            f"{w['code']} at line {w['line']}"
                            for w in parsed["warnings"]
                            if w["code"] == "out-of-memory"
                        ]
                        if "moreViewCalls" in parsed:
                            notes.append(f"{len(parsed['view'])} view calls listed, {parsed['moreViewCalls']} more")
                    except ValueError:
                        notes.append("INVALID JSON")
                elif b"[out-of-memory]" in out:
                    notes.append("[out-of-memory] given")
                if code > 2 and code != 124:
                    notes.append("ABORTED")
                if name in line_sizes:
                    notes.append(f"{(peak - base_peak) * MB / line_sizes[name]:.2f} bytes a byte of the line")
                per_mb = seconds / file_mb if file_mb else 0.0
                print(
                    f"{title:40} {report:6} {code:>4} {size:>12,} {peak:>8.1f} {seconds:>6.2f} {per_mb:>6.3f}  "
                    f"{', '.join(notes)}"
                )
            os.remove(path)


if __name__ == "__main__":
    main()
