#pragma once
// What the display-mode switch needs of the platform.

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

namespace ql {

constexpr std::uint32_t kDisplayAttachedToDesktop = 0x1;

struct DisplayDevice {
    std::u16string name;  // addresses the device in the mode calls
    std::uint32_t stateFlags = 0;
};

// The current mode of a display. The core reads the size and colour depth and writes only
// the size; the platform keeps its whole mode record in platformRecord, so a change carries
// colour depth, refresh rate, position and every other setting over untouched.
struct DisplayMode {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bitsPerPixel = 0;
    std::any platformRecord;
};

constexpr std::int32_t kDisplayChangeSuccessful = 0;

enum class ModeChange {
    Apply,     // the mode is put in force
    TestOnly,  // the display only says whether it would take the mode; nothing changes
};

class Display {
public:
    virtual ~Display() = default;
    // Display adapter number index; false once index is past the last one.
    virtual bool GetDevice(std::uint32_t index, DisplayDevice& device) = 0;
    // The mode the device is in now; false when it cannot be read.
    virtual bool ReadCurrentMode(std::u16string_view deviceName, DisplayMode& mode) = 0;
    // Puts the mode in force for this session only (nothing stored), or only tests it; the
    // platform's result code, kDisplayChangeSuccessful when the mode is (or would be) in force.
    virtual std::int32_t ChangeMode(std::u16string_view deviceName, const DisplayMode& mode, ModeChange change) = 0;
    // Sends WM_DISPLAYCHANGE to every top-level window and returns once they have handled it.
    virtual void BroadcastDisplayChange(std::uintptr_t wParam, std::intptr_t lParam) = 0;
};

}  // namespace ql
