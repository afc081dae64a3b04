/*
 * Moves the first attached display to a wanted size, or tests whether it would accept it.
 * SetDisplayMode and TestDisplayMode share AskForMode, which collects the devices, reads the
 * current mode and asks for a change only when the size differs. SetDisplayMode alone goes on to
 * pause and broadcast, after a Changed outcome. Nothing is kept between calls.
 */
#include "launch/DisplayModeSwitch.h"

#include <new>

namespace ql {

std::vector<DisplayDevice> CollectDisplayDevices(Display& display) {
    std::vector<DisplayDevice> attached;
    DisplayDevice device;
    for (std::uint32_t index = 0; display.GetDevice(index, device); ++index) {
        // A skipped device still advances index, so a detached one does not end the enumeration.
        if ((device.stateFlags & kDisplayAttachedToDesktop) == 0) continue;
        try {
            attached.push_back(device);
        } catch (const std::bad_alloc&) {
            break;  // the list keeps what it had; a partial list still names the first display
        }
    }
    return attached;
}

namespace {

// MAKELPARAM(width, height): the low 16 bits of each, width in the low word.
std::intptr_t PackedSize(std::int32_t width, std::int32_t height) {
    // Cutting to 16 bits first keeps a negative width from spreading into the high word. 1024 x
    // 768 gives 0x0400 | (0x0300 << 16) = 0x03000400.
    const std::uint32_t low = static_cast<std::uint16_t>(width);
    const std::uint32_t high = static_cast<std::uint16_t>(height);
    return static_cast<std::intptr_t>(low | (high << 16));
}

struct ModeRequest {
    DisplayModeResult result;
    std::uint32_t bitsPerPixel = 0;  // of the mode asked for
};

// The first attached display is asked for width x height, unless it is already in that mode.
ModeRequest AskForMode(Display& display, std::int32_t width, std::int32_t height, ModeChange change) {
    const std::vector<DisplayDevice> devices = CollectDisplayDevices(display);
    if (devices.empty()) return {{DisplayModeOutcome::NoDisplay, 0}};
    const DisplayDevice& first = devices.front();

    DisplayMode mode;
    if (!display.ReadCurrentMode(first.name, mode)) return {{DisplayModeOutcome::ModeUnreadable, 0}};

    const auto wantedWidth = static_cast<std::uint32_t>(width);
    const auto wantedHeight = static_cast<std::uint32_t>(height);
    if (mode.width == wantedWidth && mode.height == wantedHeight) {
        return {{DisplayModeOutcome::AlreadySet, 0}};
    }

    // The mode still holds what ReadCurrentMode filled in, so the request carries the current
    // colour depth along.
    mode.width = wantedWidth;
    mode.height = wantedHeight;
    const std::int32_t result = display.ChangeMode(first.name, mode, change);
    const DisplayModeOutcome outcome =
        result == kDisplayChangeSuccessful ? DisplayModeOutcome::Changed : DisplayModeOutcome::Refused;
    return {{outcome, result}, mode.bitsPerPixel};
}

}  // namespace

DisplayModeResult SetDisplayMode(Display& display, Sleeper& sleeper, std::int32_t width, std::int32_t height) {
    constexpr std::uint32_t kPauseBeforeBroadcastMs = 1000;
    constexpr std::uint32_t kPauseAfterBroadcastMs = 500;

    const ModeRequest request = AskForMode(display, width, height, ModeChange::Apply);
    // Outcomes reached without asking for a change leave bitsPerPixel at 0; returning here keeps
    // that value out of the broadcast.
    if (request.result.outcome != DisplayModeOutcome::Changed) return request.result;

    sleeper.SleepMs(kPauseBeforeBroadcastMs);
    display.BroadcastDisplayChange(request.bitsPerPixel, PackedSize(width, height));
    sleeper.SleepMs(kPauseAfterBroadcastMs);
    return request.result;
}

// AlreadySet can come back here too, in which case the display was not asked at all.
DisplayModeResult TestDisplayMode(Display& display, std::int32_t width, std::int32_t height) {
    return AskForMode(display, width, height, ModeChange::TestOnly).result;
}

}  // namespace ql
