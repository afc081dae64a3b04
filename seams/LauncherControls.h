#pragma once
// The launcher window's controls as the portable code drives them; controls by their ids in
// res/Resource.h.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ql {

using ImageHandle = std::uintptr_t;  // 0: no image
constexpr ImageHandle kNoImage = 0;

struct PixelSize {
    int width;
    int height;
    friend bool operator==(PixelSize a, PixelSize b) { return a.width == b.width && a.height == b.height; }
};

enum class ImageControl { Button, Static };  // which image message the control takes

class LauncherControls {
public:
    virtual ~LauncherControls() = default;
    // Outer size of the control in pixels, borders included; none when there is no such control.
    virtual std::optional<PixelSize> ControlSize(int controlId) = 0;
    // A picture file (of a format the launcher shows, told by its first bytes: see
    // pictures/PictureFormats.h) for this control, scaled to exactly this size, black and white
    // when asked; transparent parts are laid over what the control shows behind its picture.
    // kNoImage when the path is empty, the file is missing, is in no format the launcher shows or
    // cannot be decoded within the limits of pictures/PictureHeader.h.
    virtual ImageHandle LoadPicture(int controlId, ImageControl kind, std::u16string_view path, PixelSize size,
                                    bool monochrome) = 0;
    // Hands the image to the control, which keeps it.
    virtual void SetControlImage(int controlId, ImageControl kind, ImageHandle image) = 0;
    virtual void DisableControl(int controlId) = 0;
    virtual void HideControl(int controlId) = 0;
    virtual void SetControlText(int controlId, std::u16string_view text) = 0;
    // A message box with no owner and only an OK button; returns once the user has closed it.
    virtual void ShowErrorBox(std::u16string_view text, std::u16string_view caption) = 0;
    // Asks the window's modal run to end with this result.
    virtual void EndWindow(int result) = 0;
};

}  // namespace ql
