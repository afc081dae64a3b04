#pragma once
// The launcher's screen drawn for a menu, as qlcheck --preview makes it. Drawing needs the
// launcher's own window, so only qlcheck.exe has an implementation; elsewhere there is none.

#include <string>

#include "config/LaunchEntry.h"
#include "config/LauncherView.h"
#include "seams/FileSystem.h"
#include "tools/qlcheck/preview/PreviewRequest.h"

namespace ql {

class MenuPreview {
public:
    virtual ~MenuPreview() = default;
    // Makes the launcher's window, never shown, for this request; returns the view the reader
    // fills it through, or null with the reason in error.
    virtual LauncherView* Prepare(const PreviewRequest& request, std::string& error) = 0;
    // The settings the reader is about to fill: pictures loaded while it reads are laid over
    // the background colour as it stands then, as in the launcher. They outlive Finish.
    virtual void Follow(const LauncherConfig& settings) = 0;
    // After the read: refreshes the entries in the window as the launcher does, draws it as
    // the request's screen shows it and writes the picture; false with the reason in error.
    virtual bool Finish(LaunchEntries& entries, const LauncherConfig& config, std::string& error) = 0;
};

// --all-available: every program and prerequisite is there, as on the workstation.
class EveryPathExists final : public FileSystem {
public:
    bool PathExists(std::u16string_view) override { return true; }
};

// One reading, two views: the report's and the preview's window.
class BothViews final : public LauncherView {
public:
    BothViews(LauncherView& first, LauncherView& second) : first_(first), second_(second) {}
    void SetCaptionText(std::u16string_view text) override { Both(&LauncherView::SetCaptionText, text); }
    void SetCloseText(std::u16string_view text) override { Both(&LauncherView::SetCloseText, text); }
    void ShowCloseImage(std::u16string_view path) override { Both(&LauncherView::ShowCloseImage, path); }
    void ShowBannerImage(std::u16string_view path) override { Both(&LauncherView::ShowBannerImage, path); }
    void SetEntryTitle(std::int32_t entryIndex, std::u16string_view title) override {
        Both(&LauncherView::SetEntryTitle, entryIndex, title);
    }
    void ReportMissingConfiguration(std::u16string_view configPath) override {
        Both(&LauncherView::ReportMissingConfiguration, configPath);
    }

private:
    template <class... Args>
    void Both(void (LauncherView::*call)(Args...), Args... args) {
        (first_.*call)(args...);
        (second_.*call)(args...);
    }

    LauncherView& first_;
    LauncherView& second_;
};

}  // namespace ql
