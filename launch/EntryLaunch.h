#pragma once
// The launch of one entry, from the double-click on its button to the launcher's return.

#include <cstdint>
#include <string_view>

#include "config/LaunchEntry.h"
#include "launch/LaunchTrace.h"
#include "launch/ResetMode.h"
#include "seams/CurrentDirectory.h"
#include "seams/Display.h"
#include "seams/LauncherShowState.h"
#include "seams/Processes.h"
#include "seams/Sleeper.h"
#include "seams/WindowMessaging.h"

namespace ql {

// Entry 2 runs a fixed pre-start program from the freshly mapped K: before its own program.
constexpr std::int32_t kPreStartEntry = 2;
constexpr std::u16string_view kPreStartDirectory = u"K:\\TORVEX\\EXE\\";
constexpr std::u16string_view kPreStartProgram = u"K:\\TORVEX\\EXE\\launch.exe";
constexpr std::int32_t kPreStartWaitSeconds = 10;
constexpr std::uint32_t kPreStartReturnPauseMs = 15000;

// The seams the launch sequence uses, bundled for it (win32/platform/Win32Platform.h fills it).
struct LaunchSeams {
    Display& display;
    Processes& processes;
    CurrentDirectory& currentDirectory;
    WindowMessaging& windows;
    Sleeper& sleeper;
    LauncherShowState& launcherWindow;
    LaunchTrace& trace;
};

// Maps K:, chooses the working directory (entry 2: runs its pre-start program), switches to
// the entry's screen mode, runs its program to the end, sets 1024 x 768 and notifies the
// companion window. Nothing happens for an index outside 0..7.
void StartEntry(LaunchSeams& seams, LaunchEntries& entries, std::int32_t index);

// Minimises the launcher, runs StartEntry, pauses 15000 ms for entry 2 when its pre-start
// program started, then brings the launcher back to the front, maximised.
void OnEntryDoubleClicked(LaunchSeams& seams, LaunchEntries& entries, std::int32_t index);

}  // namespace ql
