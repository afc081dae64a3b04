#pragma once
// The launch of an entry from the launcher window (double-click on an entry button).

#include <windows.h>

#include "config/LaunchEntry.h"

namespace ql::win32 {

// Runs the whole launch of entry entryIndex: minimise, start the program and wait for it,
// then bring the launcher window back maximised and in front.
void RunEntryDoubleClick(HWND launcherWindow, int entryIndex, LaunchEntries& entries);

}  // namespace ql::win32
