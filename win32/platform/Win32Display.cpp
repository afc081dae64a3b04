#include "win32/platform/Win32Display.h"

#include <windows.h>

#include <cwchar>

#include "win32/platform/WideText.h"

namespace ql::win32 {

bool Win32Display::GetDevice(std::uint32_t index, DisplayDevice& device) {
    DISPLAY_DEVICEW record{};
    record.cb = sizeof record;
    if (!EnumDisplayDevicesW(nullptr, index, &record, 0)) return false;
    const std::size_t nameLength = wcsnlen(record.DeviceName, sizeof record.DeviceName / sizeof(WCHAR));
    device.name = AsUtf16(std::wstring_view(record.DeviceName, nameLength));
    device.stateFlags = record.StateFlags;
    return true;
}

bool Win32Display::ReadCurrentMode(std::u16string_view deviceName, DisplayMode& mode) {
    DEVMODEW record{};
    record.dmSize = sizeof record;
    record.dmDriverExtra = 0;
    if (!EnumDisplaySettingsExW(WideCopy(deviceName).c_str(), ENUM_CURRENT_SETTINGS, &record, 0)) {
        return false;
    }
    mode.width = record.dmPelsWidth;
    mode.height = record.dmPelsHeight;
    mode.bitsPerPixel = record.dmBitsPerPel;
    mode.platformRecord = record;
    return true;
}

std::int32_t Win32Display::ChangeMode(std::u16string_view deviceName, const DisplayMode& mode, ModeChange change) {
    const auto* current = std::any_cast<DEVMODEW>(&mode.platformRecord);
    if (current == nullptr) return DISP_CHANGE_BADPARAM;  // not a mode this class has read
    // Only the size changes; dmFields and every other setting stay as they were read.
    DEVMODEW record = *current;
    record.dmPelsWidth = mode.width;
    record.dmPelsHeight = mode.height;
    // Flags 0: for this session only, nothing is stored. CDS_TEST: the driver only answers.
    const DWORD flags = change == ModeChange::TestOnly ? CDS_TEST : 0;
    return ChangeDisplaySettingsExW(WideCopy(deviceName).c_str(), &record, nullptr, flags, nullptr);
}

void Win32Display::BroadcastDisplayChange(std::uintptr_t wParam, std::intptr_t lParam) {
    SendMessageW(HWND_BROADCAST, WM_DISPLAYCHANGE, wParam, lParam);
}

}  // namespace ql::win32
