#include "tools/qlcheck/win32/Win32SystemProbe.h"

#include <windows.h>

#include <vector>

#include "launch/DisplayModeSwitch.h"
#include "win32/platform/WideText.h"
#include "win32/platform/Win32Display.h"

namespace ql::win32 {

std::optional<ModeTest> Win32SystemProbe::TestScreenMode(std::int32_t width, std::int32_t height) {
    // The same display and the same mode record the launcher's switch would use.
    Win32DisplayApi display;
    const std::vector<DisplayDevice> devices = CollectDisplayDevices(display);
    if (devices.empty()) return std::nullopt;
    DisplayMode mode;
    if (!display.ReadCurrentMode(devices.front().name, mode)) return std::nullopt;
    if (mode.width == static_cast<std::uint32_t>(width) && mode.height == static_cast<std::uint32_t>(height)) {
        return ModeTest{true, DISP_CHANGE_SUCCESSFUL};  // the launcher would leave the mode alone
    }
    DEVMODEW record = std::any_cast<DEVMODEW>(mode.platformRecord);
    record.dmPelsWidth = static_cast<DWORD>(width);
    record.dmPelsHeight = static_cast<DWORD>(height);
    const LONG result =
        ChangeDisplaySettingsExW(ToWide(devices.front().name).c_str(), &record, nullptr, CDS_TEST, nullptr);
    return ModeTest{result == DISP_CHANGE_SUCCESSFUL, static_cast<std::int32_t>(result)};
}

std::optional<std::u16string> Win32SystemProbe::DriveKTarget() {
    std::vector<wchar_t> target(1024);
    const DWORD length = QueryDosDeviceW(L"K:", target.data(), static_cast<DWORD>(target.size()));
    if (length == 0) return std::nullopt;
    return std::u16string(AsUtf16(target.data()));  // the first of the NUL-separated targets
}

}  // namespace ql::win32
