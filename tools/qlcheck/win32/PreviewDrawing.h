#pragma once
// Draws the filled launcher window as it shows maximised on a screen of a given size, from the
// window itself: each control paints itself (WM_PRINTCLIENT) from the state the launcher's
// fill code left in it, the background comes from the window's control-colour answer, and the
// caption bar is drawn part by part with the system's drawing calls, laid out as Wine lays out
// the launcher's own caption (Windows may place its icon and buttons a few pixels elsewhere).

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "seams/LauncherControls.h"

namespace ql::win32 {

// The drawn screen in the layout GDI+ encodes from (PixelFormat24bppRGB): rows from the top
// down, blue, green and red a pixel, each row padded to four bytes.
struct ScreenPixels {
    PixelSize size;
    int stride = 0;
    std::vector<std::uint8_t> bgr;
};

// None when the picture cannot be made (no memory for it).
std::optional<ScreenPixels> DrawMaximisedWindow(HWND window, PixelSize screen);

}  // namespace ql::win32
