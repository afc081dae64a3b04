#include "win32/platform/Win32LauncherControls.h"

#include <utility>

#include "win32/framework/Dialog.h"
#include "win32/pictures/PictureFiles.h"
#include "win32/platform/WideText.h"

namespace ql::win32 {

std::optional<PixelSize> Win32LauncherControls::ControlSize(int controlId) {
    const HWND control = dialog_.GetDlgItem(controlId);
    RECT rect;
    if (control == nullptr || !GetWindowRect(control, &rect)) return std::nullopt;
    return PixelSize{rect.right - rect.left, rect.bottom - rect.top};
}

ImageHandle Win32LauncherControls::LoadPicture(int, ImageControl, std::u16string_view path, PixelSize size,
                                               bool monochrome) {
    if (path.empty()) return kNoImage;
    // Every picture covers its whole control, so a transparent part would otherwise show
    // nothing of the window: it takes the window's background colour, as an icon with
    // transparency looks on a folder's background.
    return reinterpret_cast<ImageHandle>(
        LoadPictureFile(WideCopy(path).c_str(), size, monochrome, look_.PictureBackground(), decodedAhead_.Take(path)));
}

void Win32LauncherControls::SetControlImage(int controlId, ImageControl kind, ImageHandle image) {
    // The control keeps the bitmap; the one it hands back is left alone, as the window never
    // releases its pictures.
    const UINT message = kind == ImageControl::Button ? BM_SETIMAGE : STM_SETIMAGE;
    SendDlgItemMessageW(dialog_.m_hWnd, controlId, message, IMAGE_BITMAP, static_cast<LPARAM>(image));
}

void Win32LauncherControls::DisableControl(int controlId) { EnableWindow(dialog_.GetDlgItem(controlId), FALSE); }

void Win32LauncherControls::HideControl(int controlId) { ShowWindow(dialog_.GetDlgItem(controlId), SW_HIDE); }

void Win32LauncherControls::SetControlText(int controlId, std::u16string_view text) {
    SetDlgItemTextW(dialog_.m_hWnd, controlId, WideCopy(text).c_str());
}

void Win32LauncherControls::ShowErrorBox(std::u16string_view text, std::u16string_view caption) {
    MessageBoxW(nullptr, WideCopy(text).c_str(), WideCopy(caption).c_str(), MB_OK);
}

void Win32LauncherControls::EndWindow(int result) { dialog_.EndDialog(result); }

}  // namespace ql::win32
