#pragma once
// What the launcher knows about its eight entries and about the window as a whole.

#include <array>
#include <cstdint>
#include <optional>

#include "config/TextField.h"

namespace ql {

constexpr int kEntryCount = 8;

struct LaunchEntry {
    TextField mapDirectory;         // mapped as K: before the program starts; empty: K: stays unmapped
    TextField programPath;          // program to start; after its block closes, without the arguments
    TextField programArgs;          // argument text split off programPath
    TextField imagePath;            // the entry button's picture, in any format pictures/PictureFormats.h knows
    std::int32_t launchFailed = 0;  // the pre-start program of the entry could not be started
    std::int32_t available = 1;     // the entry's program was found
    std::int32_t displayWidth = 1024;
    std::int32_t displayHeight = 768;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb& a, const Rgb& b) {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
};

// Window-wide settings.
struct LauncherConfig {
    std::int32_t currentEntry = 0;
    TextField configPath;
    std::optional<Rgb> background;  // the window's colour as a load chose it; none while no file was read
};

using LaunchEntries = std::array<LaunchEntry, kEntryCount>;

// Gives every entry and the settings their starting values. The background colour is left
// alone: it stands for the window until the load chooses one.
void ResetConfiguration(LaunchEntries& entries, LauncherConfig& config);

}  // namespace ql
