/*
 * Cuts an entry's programPath at a marker to get a directory, makes that the current one and
 * traces the outcome.
 */
#include "launch/WorkingDirectory.h"

#include <string>

namespace ql {

void ChangeDirectory(std::u16string_view directory, CurrentDirectory& currentDirectory, LaunchTrace& trace) {
    std::u16string event =
        currentDirectory.Set(directory) ? u"working directory set: " : u"working directory not set: ";
    event += directory;
    trace.Step(event);
}

std::optional<std::u16string_view> EntryWorkingDirectory(const LaunchEntry& entry) {
    const std::u16string_view path = entry.programPath.view();
    const std::size_t marker = path.find(u"launch.exe");
    if (marker == std::u16string_view::npos) return std::nullopt;
    // The text before the marker keeps its trailing backslash: "D:\Apps\launch.exe" gives
    // "D:\Apps\". A path that begins with the marker gives an empty directory, not nullopt.
    return path.substr(0, marker);
}

void SetEntryWorkingDirectory(const LaunchEntry& entry, CurrentDirectory& currentDirectory, LaunchTrace& trace) {
    if (const auto directory = EntryWorkingDirectory(entry)) {
        ChangeDirectory(*directory, currentDirectory, trace);
    }
}

}  // namespace ql
