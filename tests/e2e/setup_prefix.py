#!/usr/bin/env python3
"""Creates the Wine prefix that all end-to-end tests of one ctest run share, after making sure
there is a Wine that runs the 32-bit programs (on a host that cannot execute 32-bit code,
that makes the Wine root once per machine).

    setup_prefix.py --prefix DIR
"""

import argparse
import sys
import time

from qlharness import wine


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--prefix", required=True)
    args = parser.parse_args()
    started = time.monotonic()
    print(f"Wine: {wine.prepare()} ({time.monotonic() - started:.1f} s)", flush=True)
    started = time.monotonic()
    prefix = wine.WinePrefix(args.prefix)
    prefix.kill_server()  # no program of an earlier run may outlive its prefix
    prefix.create()
    print(f"{prefix.arch} prefix {args.prefix} ready in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
