#pragma once
// The launcher window's control colours, for the window itself and for qlcheck's preview of it.

#include <windows.h>

#include "config/LaunchEntry.h"

namespace ql::win32 {

// The answer to WM_CTLCOLORDLG and WM_CTLCOLORSTATIC (kind CTLCOLOR_DLG, CTLCOLOR_STATIC):
// the window and its labels are drawn straight onto the background brush, the labels' text
// with no box of its own. Null for other kinds, or without a brush (the file could not be
// read): the platform's colours stay.
HBRUSH LauncherControlColour(HDC dc, UINT kind, HBRUSH background);

// The colour the reader chose, as GDI takes it.
inline COLORREF ToColorRef(Rgb colour) { return RGB(colour.red, colour.green, colour.blue); }

}  // namespace ql::win32
