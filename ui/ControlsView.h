#pragma once
// The reader's window changes applied to the launcher window's controls: the launcher and
// qlcheck's preview fill the same window through this one view.

#include <string_view>

#include "config/LauncherView.h"
#include "seams/LauncherControls.h"

namespace ql {

class ControlsView final : public LauncherView {
public:
    explicit ControlsView(LauncherControls& window) : window_(window) {}

    void SetCaptionText(std::u16string_view text) override;
    void SetCloseText(std::u16string_view text) override;
    void ShowCloseImage(std::u16string_view path) override;
    void ShowBannerImage(std::u16string_view path) override;
    void SetEntryTitle(std::int32_t entryIndex, std::u16string_view title) override;
    // Leaves the window as it is: the launcher answers a file that did not open once the whole
    // reading is shown (app/MissingConfiguration.h), and qlcheck's preview in its report.
    void ReportMissingConfiguration(std::u16string_view) override {}

private:
    LauncherControls& window_;
};

}  // namespace ql
