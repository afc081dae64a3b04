"""Reads a shortcut (.lnk, the Shell Link binary format): what it starts, with which
arguments, in which folder."""

import struct

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, HAS_ARGUMENTS = 1, 2, 4, 8, 0x10, 0x20
IS_UNICODE = 0x80
LOCAL_BASE_PATH = 1  # LinkInfo flag: the target is on a local volume


def _c_string(data, offset, encoding="mbcs"):
    end = data.index(b"\0", offset)
    return data[offset:end].decode("cp1252" if encoding == "mbcs" else encoding)


def read_shortcut(path):
    """{"target", "arguments", "working_dir"} of the shortcut file at path ("" for a part it lacks)."""
    with open(path, "rb") as f:
        data = f.read()
    if struct.unpack_from("<I", data, 0)[0] != 0x4C:
        raise ValueError(f"{path} is not a shortcut")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    offset = 0x4C
    if flags & HAS_ID_LIST:
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    target = ""
    if flags & HAS_LINK_INFO:
        size, _, info_flags, _, base_offset, _, suffix_offset = struct.unpack_from("<7I", data, offset)
        if info_flags & LOCAL_BASE_PATH:
            target = _c_string(data, offset + base_offset) + _c_string(data, offset + suffix_offset)
        offset += size
    strings = {}
    for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, HAS_ARGUMENTS):
        if flags & flag:
            count = struct.unpack_from("<H", data, offset)[0]
            offset += 2
            width = 2 if flags & IS_UNICODE else 1
            raw = data[offset : offset + count * width]
            # Wine counts the string's terminating NUL, Windows does not.
            strings[flag] = raw.decode("utf-16-le" if width == 2 else "cp1252").rstrip("\0")
            offset += count * width
    return {
        "target": target,
        "arguments": strings.get(HAS_ARGUMENTS, ""),
        "working_dir": strings.get(HAS_WORKING_DIR, ""),
    }
