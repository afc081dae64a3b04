#include <windows.h>

#include "app/CommandTail.h"
#include "win32/framework/WinApp.h"
#include "win32/platform/WideText.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const std::u16string_view commandTail = ql::CommandTailOf(ql::win32::AsUtf16(GetCommandLineW()));
    return RunApplication(instance, std::u16string(commandTail));
}
