#pragma once
// A recording double of the launcher's view for the reader's tests: each call with its
// arguments, in order, compared and printed as gtest wants them.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "TestText.h"
#include "config/LauncherView.h"

namespace ql::test {

struct ViewCall {
    std::string operation;                   // such as "SetCaptionText"
    std::optional<std::int32_t> entryIndex;  // SetEntryTitle only
    std::u16string text;                     // the text or path argument
    friend bool operator==(const ViewCall& a, const ViewCall& b) {
        return a.operation == b.operation && a.entryIndex == b.entryIndex && a.text == b.text;
    }
    friend void PrintTo(const ViewCall& call, std::ostream* out) {
        *out << call.operation << '(';
        if (call.entryIndex) *out << *call.entryIndex << ", ";
        *out << '"' << Utf8Of(call.text) << "\")";
    }
};

class RecordingView : public LauncherView {
public:
    void SetCaptionText(std::u16string_view text) override { calls_.push_back({"SetCaptionText", {}, Own(text)}); }
    void SetCloseText(std::u16string_view text) override { calls_.push_back({"SetCloseText", {}, Own(text)}); }
    void ShowCloseImage(std::u16string_view path) override { calls_.push_back({"ShowCloseImage", {}, Own(path)}); }
    void ShowBannerImage(std::u16string_view path) override { calls_.push_back({"ShowBannerImage", {}, Own(path)}); }
    void SetEntryTitle(std::int32_t entryIndex, std::u16string_view title) override {
        calls_.push_back({"SetEntryTitle", entryIndex, Own(title)});
    }
    void ReportMissingConfiguration(std::u16string_view configPath) override {
        calls_.push_back({"ReportMissingConfiguration", {}, Own(configPath)});
    }

    const std::vector<ViewCall>& calls() const noexcept { return calls_; }

private:
    static std::u16string Own(std::u16string_view text) { return std::u16string(text); }
    std::vector<ViewCall> calls_;
};

}  // namespace ql::test
