#pragma once
// Drive K: as the entry's directory, mapped with the system's subst.exe.

#include <string>
#include <string_view>

#include "config/LaunchEntry.h"
#include "launch/LaunchTrace.h"
#include "seams/CurrentDirectory.h"
#include "seams/Processes.h"

namespace ql {

constexpr std::u16string_view kSubstDirectory = u"c:\\windows\\system32";
constexpr std::u16string_view kUnmapDriveKCommandLine = u"subst.exe k: /d";

// "subst.exe k: " and the directory as one argument, quoted where it needs quotes.
std::u16string MapDriveKCommandLine(std::u16string_view directory);

// Removes the mapping of K:, then maps K: to the entry's mapDirectory when it has one. Each
// subst.exe run starts in kSubstDirectory, directly (no command processor, no console window),
// and is waited for without limit. Every failure is silent.
void MapEntryDrive(const LaunchEntry& entry, Processes& processes, CurrentDirectory& currentDirectory,
                   LaunchTrace& trace);

}  // namespace ql
