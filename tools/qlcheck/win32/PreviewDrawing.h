#pragma once
// Draws the filled launcher window as it shows maximised on a screen of a given size, from the
// window itself: each control paints itself (WM_PRINTCLIENT) from the state the launcher's
// fill code left in it, the background comes from the window's control-colour answer, and the
// caption bar is drawn part by part with the system's drawing calls, laid out as Wine lays out
// the launcher's own caption (Windows may place its icon and buttons a few pixels elsewhere).

#include <windows.h>

#include <optional>

#include "seams/LauncherControls.h"
#include "tools/qlcheck/preview/PictureFile.h"

namespace ql::win32 {

// None when the picture cannot be made (no memory for it).
std::optional<RgbImage> DrawMaximisedWindow(HWND window, PixelSize screen);

}  // namespace ql::win32
