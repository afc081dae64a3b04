#pragma once
// The launcher window's look, made from the settings the reader fills: its icon, its background
// brush, the colours of its controls, and the colour the transparent parts of its pictures are
// laid over. The launcher and qlcheck's preview of it dress their windows with this one piece.

#include <windows.h>

#include "config/LaunchEntry.h"
#include "win32/framework/Handle.h"

namespace ql::win32 {

class LauncherLook {
public:
    // A look that follows no settings yet: pictures on the default colour, no brush.
    LauncherLook() = default;
    explicit LauncherLook(const LauncherConfig& settings) : settings_(&settings) {}
    LauncherLook(const LauncherLook&) = delete;
    LauncherLook& operator=(const LauncherLook&) = delete;

    // From now on the look follows these settings as the reader fills them; they outlive it.
    void Follow(const LauncherConfig& settings) { settings_ = &settings; }

    // The launcher's icon from module's resources in window's caption bar and task button
    // (big and small); the icon stays the look's.
    void GiveIcon(HWND window, HINSTANCE module);
    // The icon given; null before.
    HICON icon() const { return icon_; }

    // The colour the transparent parts of a picture loaded now are laid over: the background
    // as the reader has chosen it so far (before any -k, the default).
    Rgb PictureBackground() const;

    // Makes the background brush of the colour the reader chose once it has read the file; none
    // when it chose none (the file could not be read), and the platform's colours come back.
    void MakeBackgroundBrush();

    // WM_CTLCOLORDLG and WM_CTLCOLORSTATIC (the device context in wParam): the window and its
    // labels are drawn straight onto the background brush, the labels' text with no box of its
    // own; true with the brush in result. False for the other messages, or without a brush:
    // the platform's colours, though the labels' text still has no box.
    bool AnswerControlColour(UINT message, WPARAM wParam, LRESULT& result) const;

private:
    const LauncherConfig* settings_ = nullptr;
    HICON icon_ = nullptr;
    CBrush background_;
};

}  // namespace ql::win32
