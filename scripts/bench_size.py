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

import pefile

# Text that only those library pieces carry.
LIBRARY_PIECES = (
    ("C++ demangler (default terminate handler)", b"{parm#"),
    ("std::__throw_* member (old std::string, std::random_device)", b"random_device"),
)


def describe(path):
    with open(path, "rb") as f:
        data = f.read()
    size = len(data)
    print(f"{os.path.basename(path)}: {size:,} bytes")
    resources = 0
    for section in pefile.PE(data=data, fast_load=True).sections:
        name, memory, raw = section.Name.rstrip(b"\0").decode("ascii"), section.Misc_VirtualSize, section.SizeOfRawData
        print(f"  {name:<9} {raw:>9,} bytes in the file ({memory:,} in memory)")
        if name == ".rsrc":
            resources = raw
    print(f"  resources {resources:>9,} bytes; code, data and headers {size - resources:,} bytes")
    for label, marker in LIBRARY_PIECES:
        print(f"  {label}: {'linked in' if marker in data else 'absent'}")


def main():
    for path in sys.argv[1:]:
        describe(path)


if __name__ == "__main__":
    main()
