#include "config/LaunchEntry.h"

namespace ql {

void ResetConfiguration(LaunchEntries& entries, LauncherConfig& config) {
    config.currentEntry = 0;
    config.configPath.clear();
    for (LaunchEntry& entry : entries) {
        entry.mapDirectory.clear();
        entry.programPath.clear();
        entry.programArgs.clear();
        entry.imagePath.clear();
        entry.launchFailed = 0;
        entry.available = 1;
        entry.displayWidth = 1024;
        entry.displayHeight = 768;
    }
    config.colourText.clear();
    config.captionText.clear();
    config.closeText.clear();
    config.closeImagePath.clear();
    config.bannerImagePath.clear();
    // resolutionText is always written on a line before it is read there.
}

namespace {
constexpr EntryControls kEntryControls[kEntryCount] = {
    {1019, 1022}, {1025, 1026}, {1029, 1024}, {1020, 1028},
    {1027, 1030}, {1034, 1033}, {1035, 1032}, {1031, 1038},
};
}  // namespace

EntryControls EntryControlMap(std::int32_t entryIndex) {
    // Compared unsigned, so a negative index is out of range as well.
    const auto index = static_cast<std::uint32_t>(entryIndex);
    return index < static_cast<std::uint32_t>(kEntryCount) ? kEntryControls[index] : kEntryControls[0];
}

int EntryIndexForButton(int controlId) {
    for (int i = 0; i < kEntryCount; ++i) {
        if (kEntryControls[i].buttonId == controlId) return i;
    }
    return -1;
}

}  // namespace ql
