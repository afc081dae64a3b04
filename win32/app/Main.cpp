#include <windows.h>

#include "app/CommandTail.h"
#include "win32/app/QLauncherApp.h"
#include "win32/platform/WideText.h"

// The launcher does all its work in InitInstance: no message loop runs here and the process
// ends with 0.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const std::u16string_view commandTail = ql::CommandTailOf(ql::win32::AsUtf16(GetCommandLineW()));
    CQLauncherApp app(instance, commandTail);
    app.InitInstance();
    return 0;
}
