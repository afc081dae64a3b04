#pragma once
#include <windows.h>

#include "config/ConfigurationReader.h"
#include "ui/LauncherControls.h"

class CDialog;

namespace ql::win32 {

// The launcher window's controls through user32: GetDlgItem, pictures (win32/platform/PictureFiles.h),
// BM_/STM_SETIMAGE ...
class Win32LauncherControls final : public LauncherControls {
public:
    explicit Win32LauncherControls(CDialog& dialog) : dialog_(dialog) {}

    std::optional<PixelSize> ControlSize(int controlId) override;
    ImageHandle LoadPicture(int controlId, ImageControl kind, std::u16string_view path, PixelSize size,
                            bool monochrome) override;
    void SetControlImage(int controlId, ImageControl kind, ImageHandle image) override;
    void DisableControl(int controlId) override;
    void HideControl(int controlId) override;
    void SetControlText(int controlId, std::u16string_view text) override;
    void ShowErrorBox(std::u16string_view text, std::u16string_view caption) override;
    void EndWindow(int result) override;

    // The window's background colour as the reader has chosen it so far: transparent parts of
    // pictures loaded from now on are laid over it.
    void SetWindowBackground(Rgb colour) { windowBackground_ = colour; }

private:
    CDialog& dialog_;
    Rgb windowBackground_ = kDefaultBackground;
};

}  // namespace ql::win32
