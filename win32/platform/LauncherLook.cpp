#include "win32/platform/LauncherLook.h"

#include "config/ConfigurationReader.h"
#include "res/Resource.h"

namespace ql::win32 {

void LauncherLook::GiveIcon(HWND window, HINSTANCE module) {
    icon_ = LoadIconW(module, MAKEINTRESOURCEW(IDR_MAINFRAME));
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
}

Rgb LauncherLook::PictureBackground() const {
    return settings_ != nullptr && settings_->background ? *settings_->background : kDefaultBackground;
}

void LauncherLook::MakeBackgroundBrush() {
    if (settings_ == nullptr || !settings_->background) {
        background_.Reset();  // a brush of earlier settings (a preview's earlier menu) goes too
        return;
    }
    const Rgb colour = *settings_->background;
    background_.Reset(CreateSolidBrush(RGB(colour.red, colour.green, colour.blue)));
}

bool LauncherLook::AnswerControlColour(UINT message, WPARAM wParam, LRESULT& result) const {
    if (message != WM_CTLCOLORDLG && message != WM_CTLCOLORSTATIC) return false;
    // Without a brush the platform's colours stay, yet the labels' text keeps no box.
    SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
    if (!background_) return false;
    result = reinterpret_cast<LRESULT>(background_.get());
    return true;
}

}  // namespace ql::win32
