#include "tools/qlcheck/win32/Win32MenuPreview.h"

#include "tools/qlcheck/preview/PreviewViews.h"
#include "tools/qlcheck/win32/GdiPlusPictureFile.h"
#include "tools/qlcheck/win32/PreviewDrawing.h"
#include "tools/qlcheck/win32/Win32WholeFile.h"
#include "tools/qlcheck/wording/Utf8.h"
#include "ui/EntryRefresh.h"

namespace ql::win32 {

LauncherView* Win32MenuPreview::Prepare(const PreviewRequest& request, std::string& error) {
    request_ = request;
    if (!resources_.Load(error) || !window_.Create(resources_, error)) return nullptr;
    // The launcher's own icon in the caption bar.
    window_.look().GiveIcon(window_.m_hWnd, resources_.module());
    return &view_;
}

std::string Win32MenuPreview::Screen(LaunchEntries& entries, const LauncherConfig& config, std::string& error) {
    // The brush of the colour the reader chose, made once it has read the file, as the launcher does.
    window_.look().Follow(config);
    window_.look().MakeBackgroundBrush();
    EveryPathExists everywhere;
    RefreshEntries(entries, request_.allAvailable ? static_cast<FileSystem&>(everywhere) : platform_.files(),
                   platform_.controls());
    // The launcher's first tab stop (Close) has the focus: the control is told so, to look
    // focused, while the real focus stays where it is.
    const HWND firstTabStop = GetNextDlgTabItem(window_.m_hWnd, nullptr, FALSE);
    if (firstTabStop != nullptr) SendMessageW(firstTabStop, WM_SETFOCUS, 0, 0);

    const std::optional<ScreenPixels> image = DrawMaximisedWindow(window_.m_hWnd, request_.screen);
    if (!image) {
        error = "qlcheck: no memory to draw a " + std::to_string(request_.screen.width) + "x" +
                std::to_string(request_.screen.height) + " preview\n";
        return {};
    }
    return EncodePictureFile(*image, request_.format, error);
}

bool Win32MenuPreview::Finish(LaunchEntries& entries, const LauncherConfig& config, std::string& error) {
    const std::string picture = Screen(entries, config, error);
    if (picture.empty()) return false;
    std::string reason;
    if (!WriteWholeFile(request_.out, picture, reason)) {
        error = "qlcheck: cannot write the preview to \"" + ToUtf8(request_.out) + "\": " + reason + "\n";
        return false;
    }
    return true;
}

}  // namespace ql::win32
