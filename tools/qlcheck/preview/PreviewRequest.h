#pragma once
// What --preview asks for: the picture's file and kind, the screen it shows, and whose
// availability it draws.

#include <optional>
#include <string>
#include <string_view>

#include "launch/ResetMode.h"
#include "seams/LauncherControls.h"

namespace ql {

// The display mode the launcher sets on its return, so the screen it is seen on most.
constexpr PixelSize kDefaultPreviewScreen{kResetWidth, kResetHeight};
// Each side of --size, in pixels: up to a 4K screen and beyond, within what a 32-bit
// process can draw and encode at once.
constexpr int kLargestPreviewSide = 4096;

enum class PictureFormat { Png, Bmp };

struct PreviewRequest {
    std::u16string out;
    PictureFormat format = PictureFormat::Png;
    PixelSize screen = kDefaultPreviewScreen;
    bool allAvailable = false;  // every entry that names a program is drawn as available
};

// The endings that choose the picture's kind, in lower case.
inline constexpr std::u16string_view kPngEnding = u".png";
inline constexpr std::u16string_view kBmpEnding = u".bmp";

// The kind of picture a file name asks for by its ending, kPngEnding or kBmpEnding in any case.
std::optional<PictureFormat> PictureFormatFor(std::u16string_view path);

// "WxH" in decimal digits, each side 1..kLargestPreviewSide.
std::optional<PixelSize> ParseScreenSize(std::u16string_view text);

}  // namespace ql
