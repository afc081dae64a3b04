#pragma once
// The seams through which the launcher window is filled and refreshed (seams/LauncherControls.h,
// seams/FileSystem.h), implemented with Win32 and assembled here once: Win32Platform holds them
// for the launcher, and qlcheck's preview, which fills the launcher's own window, takes them
// from here too.

#include "win32/framework/Dialog.h"
#include "win32/platform/LauncherLook.h"
#include "win32/pictures/PicturesDecodedAhead.h"
#include "win32/platform/Win32FileSystem.h"
#include "win32/platform/Win32LauncherControls.h"

namespace ql::win32 {

class Win32WindowPlatform final {
public:
    // The controls belong to window, their pictures' colours to look, and the pictures decoded
    // for them ahead to decodedAhead; all outlive this.
    Win32WindowPlatform(CDialog& window, const LauncherLook& look, PicturesDecodedAhead& decodedAhead)
        : controls_(window, look, decodedAhead) {}

    LauncherControls& controls() { return controls_; }
    // Whether an entry's program is there.
    FileSystem& files() { return files_; }

private:
    Win32LauncherControls controls_;
    Win32FileSystem files_;
};

}  // namespace ql::win32
