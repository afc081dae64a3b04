#pragma once
// What --preview asks for: the picture's file and kind, the screen it shows, and whose
// availability it draws.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The kind of picture a file name asks for by its ending, ".png" or ".bmp" in any case.
std::optional<PictureFormat> PictureFormatFor(std::u16string_view path);

// "WxH" in decimal digits, each side 1..kLargestPreviewSide.
std::optional<PixelSize> ParseScreenSize(std::u16string_view text);

// The preview's options among qlcheck's arguments: --preview OUT, --size WxH, --all-available.
class PreviewArguments {
public:
    enum class Taken { NotMine, Taken, Bad };
    // Looks at args[i] (and its value, moving i past it). Bad: problem() says why.
    Taken Take(const std::vector<std::u16string>& args, std::size_t& i);
    // The request once every argument is taken; none without --preview. False when --size
    // or --all-available came without --preview; problem() says so.
    bool Finish(std::optional<PreviewRequest>& request);
    // What was wrong with the last bad argument, for a person.
    const std::string& problem() const noexcept { return problem_; }

private:
    Taken Bad(std::string problem);

    std::string problem_;
    std::optional<PreviewRequest> request_;
    PreviewRequest settings_;
    bool settingGiven_ = false;
};

}  // namespace ql
