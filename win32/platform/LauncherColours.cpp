/*
 * Picks the background brush for the dialog and static controls, making text backgrounds
 * transparent.
 */
#include "win32/platform/LauncherColours.h"

namespace ql::win32 {

HBRUSH LauncherControlColour(HDC dc, UINT kind, HBRUSH background) {
    if (kind != CTLCOLOR_DLG && kind != CTLCOLOR_STATIC) return nullptr;
    SetBkMode(dc, TRANSPARENT);
    return background;
}

}  // namespace ql::win32
