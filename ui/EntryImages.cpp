#include "ui/EntryImages.h"

#include "res/Resource.h"
#include "ui/EntryControls.h"

namespace ql {

namespace {

// Loads path at the control's current size and shows it; false when the control does not exist.
// A picture that does not load leaves the control as it was.
bool ShowImageAtControlSize(int controlId, ImageControl kind, std::u16string_view path, bool monochrome,
                            LauncherControls& window) {
    const std::optional<PixelSize> size = window.ControlSize(controlId);
    if (!size) return false;
    const ImageHandle image = window.LoadPicture(controlId, kind, path, *size, monochrome);
    if (image != kNoImage) window.SetControlImage(controlId, kind, image);
    return true;
}
}  // namespace

void LoadEntryImage(int entryIndex, const LaunchEntry& entry, LauncherControls& window) {
    const int buttonId = EntryControlMap(entryIndex).buttonId;
    const bool unavailable = entry.available == 0;
    if (!ShowImageAtControlSize(buttonId, ImageControl::Button, entry.imagePath.view(), unavailable, window)) return;
    if (unavailable) window.DisableControl(buttonId);
}

void LoadCloseImage(std::u16string_view path, LauncherControls& window) {
    ShowImageAtControlSize(IDC_CLOSE_BUTTON, ImageControl::Button, path, false, window);
}

void LoadBannerImage(std::u16string_view path, LauncherControls& window) {
    ShowImageAtControlSize(IDC_BANNER, ImageControl::Static, path, false, window);
}

}  // namespace ql
