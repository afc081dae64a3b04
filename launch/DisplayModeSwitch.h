#pragma once
// Switching the first display attached to the desktop to a given width and height.

#include <cstdint>
#include <vector>

#include "seams/Display.h"
#include "seams/Sleeper.h"

namespace ql {

// The display devices attached to the desktop, in enumeration order. Built anew on every
// call; when memory runs out the devices collected so far are returned.
std::vector<DisplayDevice> CollectDisplayDevices(Display& display);

enum class DisplayModeOutcome { NoDisplay, ModeUnreadable, AlreadySet, Changed, Refused };

struct DisplayModeResult {
    DisplayModeOutcome outcome;
    std::int32_t changeResult;  // the platform's result code when a change was asked for, else 0
};

// Changes only width and height of the first attached display, and only when they differ
// from the current mode. After an effective change: 1000 ms pause, WM_DISPLAYCHANGE broadcast
// (colour depth; width and height packed as MAKELPARAM), 500 ms pause. Failures change nothing.
DisplayModeResult SetDisplayMode(Display& display, Sleeper& sleeper, std::int32_t width, std::int32_t height);

// Asks the same display for the same change as SetDisplayMode, as a test only: nothing
// changes, nothing pauses, nothing is broadcast. Changed: the display would take the mode.
DisplayModeResult TestDisplayMode(Display& display, std::int32_t width, std::int32_t height);

}  // namespace ql
