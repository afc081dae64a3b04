#pragma once
// The window changes the configuration reader asks for while it reads.

#include <cstdint>
#include <string_view>

namespace ql {

class LauncherView {
public:
    virtual ~LauncherView() = default;
    virtual void SetCaptionText(std::u16string_view text) = 0;
    virtual void SetCloseText(std::u16string_view text) = 0;
    virtual void ShowCloseImage(std::u16string_view path) = 0;
    virtual void ShowBannerImage(std::u16string_view path) = 0;
    virtual void SetEntryTitle(std::int32_t entryIndex, std::u16string_view title) = 0;
    virtual void ReportMissingConfiguration(std::u16string_view configPath) = 0;
};

}  // namespace ql
