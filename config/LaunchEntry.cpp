#include "config/LaunchEntry.h"

#include "res/Resource.h"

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
}

namespace {
constexpr EntryControls kEntryControls[kEntryCount] = {
    {1019, 1022}, {1025, 1026}, {1029, 1024}, {1020, 1028},
    {1027, 1030}, {1034, 1033}, {1035, 1032}, {1031, 1038},
};

// The resource script numbers the controls; this table must name the same ones.
constexpr bool Names(int entry, int buttonId, int labelId) {
    return kEntryControls[entry].buttonId == buttonId && kEntryControls[entry].labelId == labelId;
}
static_assert(Names(0, IDC_ENTRY0_BUTTON, IDC_ENTRY0_LABEL) && Names(1, IDC_ENTRY1_BUTTON, IDC_ENTRY1_LABEL) &&
                  Names(2, IDC_ENTRY2_BUTTON, IDC_ENTRY2_LABEL) && Names(3, IDC_ENTRY3_BUTTON, IDC_ENTRY3_LABEL) &&
                  Names(4, IDC_ENTRY4_BUTTON, IDC_ENTRY4_LABEL) && Names(5, IDC_ENTRY5_BUTTON, IDC_ENTRY5_LABEL) &&
                  Names(6, IDC_ENTRY6_BUTTON, IDC_ENTRY6_LABEL) && Names(7, IDC_ENTRY7_BUTTON, IDC_ENTRY7_LABEL),
              "the entry controls agree with res/Resource.h");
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
