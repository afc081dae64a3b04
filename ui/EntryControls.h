#pragma once
// Which controls of the launcher window show each entry: its button and its label.

#include <cstdint>

namespace ql {

struct EntryControls {
    int buttonId;
    int labelId;
};

// Entry index -> the entry's button and label; any index outside 0..7 gives entry 0's pair.
EntryControls EntryControlMap(std::int32_t entryIndex);

// Entry button id -> entry index, or -1 for any other control.
int EntryIndexForButton(int controlId);

}  // namespace ql
