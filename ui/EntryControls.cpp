/*
 * Ties entry indexes to control ids through one table, read forwards by EntryControlMap and
 * searched backwards by EntryIndexForButton.
 */
#include "ui/EntryControls.h"

#include "config/LaunchEntry.h"
#include "res/Resource.h"

namespace ql {

namespace {
// The position in the table is the entry index, so reordering the rows would move titles and
// pictures to other buttons.
constexpr EntryControls kEntryControls[] = {
    {IDC_ENTRY0_BUTTON, IDC_ENTRY0_LABEL}, {IDC_ENTRY1_BUTTON, IDC_ENTRY1_LABEL}, {IDC_ENTRY2_BUTTON, IDC_ENTRY2_LABEL},
    {IDC_ENTRY3_BUTTON, IDC_ENTRY3_LABEL}, {IDC_ENTRY4_BUTTON, IDC_ENTRY4_LABEL}, {IDC_ENTRY5_BUTTON, IDC_ENTRY5_LABEL},
    {IDC_ENTRY6_BUTTON, IDC_ENTRY6_LABEL}, {IDC_ENTRY7_BUTTON, IDC_ENTRY7_LABEL},
};
static_assert(sizeof kEntryControls / sizeof kEntryControls[0] == kEntryCount, "one button and label per entry");
}  // namespace

EntryControls EntryControlMap(std::int32_t entryIndex) {
    // Compared unsigned, so a negative index is out of range as well.
    const auto index = static_cast<std::uint32_t>(entryIndex);
    // An index out of range falls back to entry 0 instead of failing, so callers get no sign of
    // it.
    return index < static_cast<std::uint32_t>(kEntryCount) ? kEntryControls[index] : kEntryControls[0];
}

int EntryIndexForButton(int controlId) {
    for (int i = 0; i < kEntryCount; ++i) {
        if (kEntryControls[i].buttonId == controlId) return i;
    }
    return -1;
}

}  // namespace ql
