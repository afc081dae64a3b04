#!/usr/bin/env python3
"""Which qlcheck outputs a change alters: runs two qlcheck builds over the same cases and lists
every case whose exit status, standard output or standard error differs (a check, not a test).

    compare_qlcheck.py --before OLD/qlcheck --after NEW/qlcheck [--show] [DIR ...]

The cases: every file in tests/fuzz/corpus, examples/menu.txt (from its own folder, so that
its pictures are found), each file in the DIRs given, and menus made here for the edges of the
reading (long lines, NULs, 0x1A, block markers, option names in words and values). Each menu
is run as FILE, with --json, and through --command-tail; a few argument lists are run as they
are. Runs happen in a scratch folder that holds the pictures the test fixtures name.
--show prints a unified diff of each changed output.
"""

import argparse
import difflib
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def made_menus():
    """Menus for the edges of the reading, by name."""
    long_value = b"v" * 126
    return {
        "empty": b"",
        "eof-first": b'\x1a-c "A"\n',
        "eof-later": b'-c "A"\n\x1a-q "B"\n',
        "nul-first": b'\x00-c "A"\n',
        "nul-line": b'-c "A"\n\x00-q "B"\n',
        "nul-piece": b'-c "A"\x00' + b"x" * 121 + b'\x00-q "B"\n',
        "nul-in-line": b'-c "A"\x00junk\n-q "B"\n',
        "block-open": b'[Default]\n-e "C:\\a\\run.exe /x"\n',
        "block-open-eof": b'[Default]\n-t "A"\n\x1a[DefaultEnd]\n',
        "words": b"a" * 4000 + b" -cx" * 1000 + b"\n",
        "quotes": b'"' * 5000 + b'\n-c "A"\n',
        "quoted-names": b'-c "x -q -k" -q "Quit" -Q -k "1:2:3" -color x-q "y"\n',
        "bom": b'\xef\xbb\xbf-c "A" -X "x"\n[default]\n',
        "utf16": '-c "A"\r\n'.encode("utf-16"),
        "long-value": b'-c "' + long_value + b'"\n',
        "cr-only": b'-c "A"\r-q "B"\r',
        "pictures": b'-x "cat.bmp"\n-h "gone.bmp"\n-x "dir"\n[Default]\n-b "c.bmp"\n-m "dir"\n'
        b'-e "run.exe"\n[DefaultEnd]\n',
    }


def argument_cases():
    return [
        [],
        ["--help"],
        ["--bogus", "menu.txt"],
        ["a.txt", "b.txt"],
        ["-f"],
        ["--command-tail"],
        ["--preview", "x.jpg", "menu.txt"],
        ["--preview", "x.png", "--size", "0x0", "menu.txt"],
        ["--size", "800x600", "menu.txt"],
        [""],
        ["-f", ""],
        ["--command-tail", '-f ""'],
        ["--command-tail", "-F x"],
        ["gone.txt"],
        ["dir"],
    ]


def run(qlcheck, args, cwd):
    done = subprocess.run([qlcheck, *args], cwd=cwd, capture_output=True, timeout=120)
    return done.returncode, done.stdout, done.stderr


def scratch_folder(work):
    """The files the test fixtures name, and a folder."""
    with open(os.path.join(work, "cat.bmp"), "wb") as f:
        f.write(b"BM")
    with open(os.path.join(work, "c.bmp"), "wb") as f:
        f.write(b"BM")
    os.makedirs(os.path.join(work, "dir"), exist_ok=True)


def cases(work, extra_dirs):
    """(name, folder to run in, argument lists) for each case."""
    menus = dict(made_menus())
    corpus = os.path.join(ROOT, "tests", "fuzz", "corpus")
    sources = [("corpus", corpus)] + [(os.path.basename(os.path.normpath(d)), d) for d in extra_dirs]
    for prefix, folder in sources:
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if os.path.isfile(path):
                with open(path, "rb") as f:
                    menus[f"{prefix}/{name}"] = f.read()
    for name, data in menus.items():
        file = "menu-" + name.replace("/", "-")
        with open(os.path.join(work, file), "wb") as f:
            f.write(data)
        yield name, work, [[file], ["--json", file], ["--command-tail", f'-f "{file}"']]
    examples = os.path.join(ROOT, "examples")
    yield "examples/menu.txt", examples, [["menu.txt"], ["--json", "menu.txt"]]
    for args in argument_cases():
        yield "arguments", work, [args]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--before", required=True)
    parser.add_argument("--after", required=True)
    parser.add_argument("--show", action="store_true")
    parser.add_argument("dirs", nargs="*")
    options = parser.parse_args()
    before, after = os.path.abspath(options.before), os.path.abspath(options.after)
    work = tempfile.mkdtemp()
    try:
        scratch_folder(work)
        total, changed = 0, []
        for name, cwd, arg_lists in cases(work, options.dirs):
            for args in arg_lists:
                total += 1
                old, new = run(before, args, cwd), run(after, args, cwd)
                if old == new:
                    continue
                what = [part for part, a, b in zip(("exit", "stdout", "stderr"), old, new) if a != b]
                changed.append((name, args, what))
                exit_change = f" ({old[0]} -> {new[0]})" if "exit" in what else ""
                print(f"CHANGED {name}, run as {' '.join(repr(a) for a in args)}: {', '.join(what)}{exit_change}")
                if options.show:
                    for part, a, b in zip(("stdout", "stderr"), old[1:], new[1:]):
                        if a != b:
                            sys.stdout.writelines(
                                difflib.unified_diff(
                                    a.decode(errors="replace").splitlines(True),
                                    b.decode(errors="replace").splitlines(True),
                                    f"before {part}",
                                    f"after {part}",
                                    n=0,
                                )
                            )
        print(f"{total} runs, {len(changed)} changed")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
