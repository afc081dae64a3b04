#pragma once
// qlcheck.exe's preview: the launcher's window from QLauncher.exe's template, filled by the
// launcher's reader through the launcher's view, refreshed by the launcher's availability
// rule, drawn off screen and written as PNG or BMP by GDI+.

#include "tools/qlcheck/seams/MenuPreview.h"
#include "tools/qlcheck/win32/PreviewWindow.h"
#include "ui/ControlsView.h"
#include "win32/pictures/PicturesDecodedAhead.h"
#include "win32/platform/Win32WindowPlatform.h"

namespace ql::win32 {

class Win32MenuPreview final : public MenuPreview {
public:
    LauncherView* Prepare(const PreviewRequest& request, std::string& error) override;
    void Follow(const LauncherConfig& settings) override { window_.look().Follow(settings); }
    bool Finish(LaunchEntries& entries, const LauncherConfig& config, std::string& error) override;
    std::string Screen(LaunchEntries& entries, const LauncherConfig& config, std::string& error) override;
    void Clear() override { window_.Clear(); }

private:
    PreviewRequest request_;
    LauncherResources resources_;
    CPreviewDlg window_;
    PicturesDecodedAhead noneDecodedAhead_;  // the preview decodes each picture as it shows it
    // The seams that fill and refresh the window, as the launcher assembles them for its own.
    Win32WindowPlatform platform_{window_, window_.look(), noneDecodedAhead_};
    ControlsView view_{platform_.controls()};  // a missing file leaves the window alone: the report says it
};

}  // namespace ql::win32
