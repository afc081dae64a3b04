#pragma once
// The window changes the configuration reader asks for while it reads. Every view overrides
// every call: one that shows, records or forwards them does something with each, and one that
// has no use for some derives from SilentView, which says so for all of them.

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

// Ignores every call: the view of a reading whose window changes nobody sees.
class SilentView : public LauncherView {
public:
    void SetCaptionText(std::u16string_view) override {}
    void SetCloseText(std::u16string_view) override {}
    void ShowCloseImage(std::u16string_view) override {}
    void ShowBannerImage(std::u16string_view) override {}
    void SetEntryTitle(std::int32_t, std::u16string_view) override {}
    void ReportMissingConfiguration(std::u16string_view) override {}
};

}  // namespace ql
