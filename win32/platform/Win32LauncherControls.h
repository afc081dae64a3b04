#pragma once
#include <windows.h>

#include "ui/LauncherControls.h"

class CDialog;

namespace ql::win32 {

// The launcher window's controls through user32: GetDlgItem, LoadImageW, BM_/STM_SETIMAGE ...
class Win32LauncherControls final : public LauncherControls {
public:
    explicit Win32LauncherControls(CDialog& dialog) : dialog_(dialog) {}

    std::optional<PixelSize> ControlSize(int controlId) override;
    ImageHandle LoadBitmapFile(std::u16string_view path, PixelSize size, bool monochrome) override;
    void SetControlImage(int controlId, ImageControl kind, ImageHandle image) override;
    void DisableControl(int controlId) override;
    void HideControl(int controlId) override;
    void SetControlText(int controlId, std::u16string_view text) override;
    void ShowErrorBox(std::u16string_view text, std::u16string_view caption) override;
    void EndWindow(int result) override;

private:
    CDialog& dialog_;
};

}  // namespace ql::win32
