#!/usr/bin/env python3
"""Creates the Wine prefix that all end-to-end tests of one ctest run share.

    setup_prefix.py --exe QLauncher.exe --prefix DIR

Exits 77 (ctest: skipped) when this host's Wine cannot run programs of the exe's architecture.
"""

import argparse
import sys
import time

from qlharness import wine

SKIP = 77


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--prefix", required=True)
    args = parser.parse_args()
    arch = wine.pe_architecture(args.exe)
    reason = wine.host_cannot_run(arch)
    if reason:
        print(f"skipped: {reason}")
        return SKIP
    started = time.monotonic()
    wine.WinePrefix(args.prefix, arch).create()
    print(f"{arch} prefix {args.prefix} ready in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
