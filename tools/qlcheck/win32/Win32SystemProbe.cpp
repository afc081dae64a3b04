/*
 * Asks Windows two things about the machine: whether the display would take a screen mode, and
 * what drive K: stands for.
 */
#include "tools/qlcheck/win32/Win32SystemProbe.h"

#include <windows.h>

#include <vector>

#include "launch/DisplayModeSwitch.h"
#include "win32/platform/WideText.h"
#include "win32/platform/Win32Display.h"

namespace ql::win32 {

std::optional<ModeTest> Win32SystemProbe::TestScreenMode(std::int32_t width, std::int32_t height) {
    // The launcher's own switch, asked as a test of the display.
    Win32Display display;
    const DisplayModeResult test = TestDisplayMode(display, width, height);
    switch (test.outcome) {
        // No answer at all, which is different from a mode the display refuses.
        case DisplayModeOutcome::NoDisplay:
        case DisplayModeOutcome::ModeUnreadable: return std::nullopt;
        case DisplayModeOutcome::AlreadySet: return ModeTest{true, kDisplayChangeSuccessful};  // left alone
        case DisplayModeOutcome::Changed:
        case DisplayModeOutcome::Refused: break;
    }
    // Changed here means that the test was passed; Refused gives false, and both carry the result
    // code of the test.
    return ModeTest{test.outcome == DisplayModeOutcome::Changed, test.changeResult};
}

std::optional<std::u16string> Win32SystemProbe::DriveKTarget() {
    std::vector<wchar_t> target(1024);
    const DWORD length = QueryDosDeviceW(L"K:", target.data(), static_cast<DWORD>(target.size()));
    // Zero means the query failed, as it does when no K: is defined.
    if (length == 0) return std::nullopt;
    return std::u16string(AsUtf16(target.data()));  // the first of the NUL-separated targets
}

}  // namespace ql::win32
