/*
 * Shows a title in both of an entry's controls; RefreshEntries later clears the button's copy.
 */
#include "ui/EntryTitle.h"

#include "ui/EntryControls.h"

namespace ql {

void ShowEntryTitle(std::int32_t entryIndex, std::u16string_view title, LauncherControls& window) {
    const EntryControls controls = EntryControlMap(entryIndex);
    window.SetControlText(controls.buttonId, title);
    window.SetControlText(controls.labelId, title);
}

}  // namespace ql
