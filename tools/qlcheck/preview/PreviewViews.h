#pragma once
// What the preview's reading of a menu is given in place of the launcher's own: a file system
// in which every program is there, and the report's view beside the window's.

#include <cstdint>
#include <string_view>

#include "config/LauncherView.h"
#include "seams/FileSystem.h"

namespace ql {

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
