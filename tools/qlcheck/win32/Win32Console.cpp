#include "tools/qlcheck/win32/Win32Console.h"

#include <windows.h>

namespace ql::win32 {

std::optional<std::uint32_t> Win32Console::OutputMode() {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (out == INVALID_HANDLE_VALUE || !GetConsoleMode(out, &mode)) return std::nullopt;
    return mode;
}

bool Win32Console::SetOutputMode(std::uint32_t mode) {
    return SetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), mode) != FALSE;
}

std::uint32_t Win32Console::OutputCodePage() { return GetConsoleOutputCP(); }

bool Win32Console::SetOutputCodePage(std::uint32_t codePage) { return SetConsoleOutputCP(codePage) != FALSE; }

}  // namespace ql::win32
