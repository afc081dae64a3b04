#pragma once
// The window changes the configuration reader asks for while it reads. Each does nothing
// unless a view overrides it: a view that shows, records or forwards them overrides them all.

#include <cstdint>
#include <string_view>

namespace ql {

class LauncherView {
public:
    virtual ~LauncherView() = default;
    virtual void SetCaptionText(std::u16string_view) {}
    virtual void SetCloseText(std::u16string_view) {}
    virtual void ShowCloseImage(std::u16string_view) {}
    virtual void ShowBannerImage(std::u16string_view) {}
    virtual void SetEntryTitle(std::int32_t, std::u16string_view) {}
    virtual void ReportMissingConfiguration(std::u16string_view) {}
};

}  // namespace ql
