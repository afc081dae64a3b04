#pragma once
// Every seam the launcher needs (seams/<Seam>.h), each implemented with Win32 in
// win32/platform/Win32<Seam>.h and assembled here once for the launcher window (those that fill
// and refresh the window in Win32WindowPlatform.h): the reader, the entry buttons and the launch
// each take what they need from it.

#include "launch/EntryLaunch.h"
#include "launch/LaunchTrace.h"
#include "win32/framework/Dialog.h"
#include "win32/platform/LauncherLook.h"
#include "win32/platform/Win32Clock.h"
#include "win32/platform/Win32ConfigFiles.h"
#include "win32/platform/Win32CurrentDirectory.h"
#include "win32/platform/Win32Display.h"
#include "win32/platform/Win32LauncherShowState.h"
#include "win32/platform/Win32Processes.h"
#include "win32/platform/Win32Sleeper.h"
#include "win32/platform/Win32TraceSink.h"
#include "win32/platform/Win32WindowMessaging.h"
#include "win32/platform/Win32WindowPlatform.h"

namespace ql::win32 {

class Win32Platform final {
public:
    // The launcher window's controls and placement belong to window, its pictures' colours to
    // look, and the pictures decoded for it ahead to decodedAhead; all outlive this.
    Win32Platform(CDialog& window, const LauncherLook& look, PicturesDecodedAhead& decodedAhead)
        : windowSeams_(window, look, decodedAhead), showState_(window) {}

    ConfigFiles& configFiles() { return configFiles_; }
    LauncherControls& controls() { return windowSeams_.controls(); }
    FileSystem& files() { return windowSeams_.files(); }
    WindowMessaging& windows() { return windows_; }
    Sleeper& sleeper() { return sleeper_; }

    // The debug output, for trace lines outside a launch.
    TraceSink& trace() { return traceSink_; }
    // A trace for one launch: its times count from now, the double-click.
    LaunchTrace StartTrace(int entryIndex) { return LaunchTrace{traceSink_, clock_, entryIndex}; }
    // What the launch sequence needs, tracing to trace.
    LaunchSeams ForLaunch(LaunchTrace& trace) {
        return LaunchSeams{display_, processes_, currentDirectory_, windows_, sleeper_, showState_, trace};
    }

private:
    Win32ConfigFiles configFiles_;
    Win32WindowPlatform windowSeams_;
    Win32LauncherShowState showState_;
    Win32WindowMessaging windows_;
    Win32Sleeper sleeper_;
    Win32Display display_;
    Win32Processes processes_;
    Win32CurrentDirectory currentDirectory_;
    Win32TraceSink traceSink_;
    Win32Clock clock_;
};

}  // namespace ql::win32
