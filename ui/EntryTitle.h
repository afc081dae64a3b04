#pragma once
#include <cstdint>
#include <string_view>

#include "seams/LauncherControls.h"

namespace ql {

// Puts an entry's title on its button and then on its label (EntryControlMap; an index
// outside 0..7 names entry 0's pair).
void ShowEntryTitle(std::int32_t entryIndex, std::u16string_view title, LauncherControls& window);

}  // namespace ql
