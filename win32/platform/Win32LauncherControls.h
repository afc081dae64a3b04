#pragma once
#include <windows.h>

#include "seams/LauncherControls.h"
#include "win32/platform/LauncherLook.h"
#include "win32/pictures/PicturesDecodedAhead.h"

class CDialog;

namespace ql::win32 {

// The launcher window's controls through user32: GetDlgItem, pictures (win32/pictures/PictureFiles.h),
// BM_/STM_SETIMAGE ...
class Win32LauncherControls final : public LauncherControls {
public:
    // Pictures are laid over look's background colour as it stands when they load; those in
    // decodedAhead are taken from it, the others decoded as they load.
    Win32LauncherControls(CDialog& dialog, const LauncherLook& look, PicturesDecodedAhead& decodedAhead)
        : dialog_(dialog), look_(look), decodedAhead_(decodedAhead) {}

    std::optional<PixelSize> ControlSize(int controlId) override;
    ImageHandle LoadPicture(int controlId, ImageControl kind, std::u16string_view path, PixelSize size,
                            bool monochrome) override;
    void SetControlImage(int controlId, ImageControl kind, ImageHandle image) override;
    void DisableControl(int controlId) override;
    void HideControl(int controlId) override;
    void SetControlText(int controlId, std::u16string_view text) override;
    void ShowErrorBox(std::u16string_view text, std::u16string_view caption) override;
    void EndWindow(int result) override;

private:
    CDialog& dialog_;
    const LauncherLook& look_;
    PicturesDecodedAhead& decodedAhead_;
};

}  // namespace ql::win32
