#pragma once
// The reader's window changes applied to the launcher window's controls: the launcher and
// qlcheck's preview fill the same window through this one view.

#include <functional>
#include <string_view>

#include "config/LauncherView.h"
#include "seams/LauncherControls.h"

namespace ql {

class ControlsView final : public LauncherView {
public:
    using MissingReaction = std::function<void(std::u16string_view configPath)>;

    // missing: what a file that cannot be opened does to the window; none leaves it as it is.
    explicit ControlsView(LauncherControls& window, MissingReaction missing = {})
        : window_(window), missing_(std::move(missing)) {}

    void SetCaptionText(std::u16string_view text) override;
    void SetCloseText(std::u16string_view text) override;
    void ShowCloseImage(std::u16string_view path) override;
    void ShowBannerImage(std::u16string_view path) override;
    void SetEntryTitle(std::int32_t entryIndex, std::u16string_view title) override;
    void ReportMissingConfiguration(std::u16string_view configPath) override;

private:
    LauncherControls& window_;
    MissingReaction missing_;
};

}  // namespace ql
