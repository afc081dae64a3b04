#pragma once
// Picture files as the launcher's controls show them, each by the way pictures/PictureFormats.h
// names for its format (told by its first bytes). A Windows bitmap goes through the platform's
// image loader exactly as it always has; the other shown formats are decoded by GDI+ within the
// limits of pictures/PictureHeader.h, their transparency laid over the control's backdrop, and
// then scaled by the system's own bitmap copy (CopyImage), which stretches as its image loader
// stretches a bitmap file, so that a picture and its bitmap conversion give the same pixels.

#include <windows.h>

#include <optional>

#include "config/LaunchEntry.h"
#include "seams/LauncherControls.h"
#include "win32/pictures/PictureDecoding.h"

namespace ql::win32 {

// A bitmap of exactly size, or null when the file cannot be shown. monochrome: black and white,
// as the image loader makes it with LR_MONOCHROME. decoded: the file as decoded already (ahead
// of time); none decodes it now.
HBITMAP LoadPictureFile(const wchar_t* path, PixelSize size, bool monochrome, Rgb backdrop,
                        std::optional<PictureDecoding>&& decoded = {});

}  // namespace ql::win32
