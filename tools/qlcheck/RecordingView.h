#pragma once
// A LauncherView that only records each call with its arguments, in order.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/LauncherView.h"

namespace ql {

struct ViewCall {
    std::string operation;                   // such as "SetCaptionText"
    std::optional<std::int32_t> entryIndex;  // SetEntryTitle only
    std::u16string text;                     // the text or path argument
};

class RecordingView : public LauncherView {
public:
    // Keeps the first `limit` calls and only counts the rest, so memory stays bounded.
    explicit RecordingView(std::size_t limit = SIZE_MAX) : limit_(limit) {}

    void SetCaptionText(std::u16string_view text) override;
    void SetCloseText(std::u16string_view text) override;
    void ShowCloseImage(std::u16string_view path) override;
    void ShowBannerImage(std::u16string_view path) override;
    void SetEntryTitle(std::int32_t entryIndex, std::u16string_view title) override;
    void ReportMissingConfiguration(std::u16string_view configPath) override;

    const std::vector<ViewCall>& calls() const noexcept { return calls_; }
    std::size_t dropped() const noexcept { return dropped_; }

private:
    void Record(std::string operation, std::u16string_view text, std::optional<std::int32_t> entryIndex = {});

    std::size_t limit_;
    std::vector<ViewCall> calls_;
    std::size_t dropped_ = 0;
};

}  // namespace ql
