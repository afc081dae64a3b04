"""What the end-to-end tests know of the launcher and of their Wine set-up, in one place.
The launcher's control ids come from the program's own res/Resource.h."""

import os
import re

CHECKOUT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))


def _resource_ids():
    with open(os.path.join(CHECKOUT, "res", "Resource.h"), encoding="ascii") as f:
        return {name: int(value, 0) for name, value in re.findall(r"#define\s+(\w+)\s+(\w+)", f.read())}


_IDS = _resource_ids()

LAUNCHER_TITLE = "Quorrin Launcher"

# Controls of the launcher window, entries by index.
CLOSE = _IDS["IDC_CLOSE_BUTTON"]
CAPTION = _IDS["IDC_CAPTION_STATIC"]
BANNER = _IDS["IDC_BANNER"]
ENTRY_BUTTONS = [_IDS[f"IDC_ENTRY{i}_BUTTON"] for i in range(8)]
ENTRY_LABELS = [_IDS[f"IDC_ENTRY{i}_LABEL"] for i in range(8)]

# A screen point on the maximised launcher's own background, clear of every control.
BACKGROUND_POINT = (1200, 500)

# Programs that exist in every Wine prefix, so entries naming them are available.
NOTEPAD = "C:\\windows\\notepad.exe"
REGEDIT = "C:\\windows\\regedit.exe"

# The virtual desktop in which every program of a test prefix opens.
DESKTOP = "QLE2E"
DESKTOP_SIZE = (1280, 1024)

# The display mode the launcher sets after every launched program.
RESET_MODE = (1024, 768)
# The file that entry 2 needs to be available, below C:.
PRE_START_PREREQUISITE = ("ZEP_API", "System", "TORVEX", "EXE", "launch.exe")
