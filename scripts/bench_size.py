#!/usr/bin/env python3
"""Sizes of the two exes and of their parts (not a test: it prints, it never fails).

    bench_size.py EXE...

For each exe: its size, each section's size in the file, the resources apart from the rest,
and whether two pieces of the C++ library that win32/app/LibraryFailures.cpp keeps out of
QLauncher.exe are in it: the demangler of the default terminate handler, and the member of
the std::__throw_* functions with its old std::string and std::random_device. Either one in
QLauncher.exe means a toolchain or code change lost that gain (some 160 KB of code).
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "unit", "app"))

from pe_image import PeImage  # noqa: E402

# Text that only those library pieces carry.
LIBRARY_PIECES = (
    ("C++ demangler (default terminate handler)", b"{parm#"),
    ("std::__throw_* member (old std::string, std::random_device)", b"random_device"),
)


def describe(path):
    image = PeImage(path)
    size = os.path.getsize(path)
    print(f"{os.path.basename(path)}: {size:,} bytes")
    resources = 0
    for name, memory, raw in image.sections:
        print(f"  {name:<9} {raw:>9,} bytes in the file ({memory:,} in memory)")
        if name == ".rsrc":
            resources = raw
    print(f"  resources {resources:>9,} bytes; code, data and headers {size - resources:,} bytes")
    for label, marker in LIBRARY_PIECES:
        print(f"  {label}: {'linked in' if marker in image.data else 'absent'}")


def main():
    for path in sys.argv[1:]:
        describe(path)


if __name__ == "__main__":
    main()
