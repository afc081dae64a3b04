#pragma once
// A LauncherView that only records each call with its arguments, in order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/LauncherView.h"

namespace ql {

struct ViewCall {
    std::string operation;                 // such as "SetCaptionText"
    std::optional<std::int32_t> entryIndex;  // SetEntryTitle only
    std::u16string text;                   // the text or path argument
};

class RecordingView : public LauncherView {
public:
    void SetCaptionText(std::u16string_view text) override;
    void SetCloseText(std::u16string_view text) override;
    void ShowCloseImage(std::u16string_view path) override;
    void ShowBannerImage(std::u16string_view path) override;
    void SetEntryTitle(std::int32_t entryIndex, std::u16string_view title) override;
    void ReportMissingConfiguration(std::u16string_view configPath) override;

    const std::vector<ViewCall>& calls() const noexcept { return calls_; }

private:
    void Record(std::string operation, std::u16string_view text, std::optional<std::int32_t> entryIndex = {});

    std::vector<ViewCall> calls_;
};

}  // namespace ql
