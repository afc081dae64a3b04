#include "ui/MenuReading.h"

#include "config/ConfigurationReader.h"

namespace ql {

namespace {

// Keeps each call with the settings the reader is filling as they stand at that call.
class ViewRecorder final : public LauncherView {
public:
    ViewRecorder(std::vector<ViewCall>& calls, const LauncherConfig& settings) : calls_(calls), settings_(settings) {}

    void SetCaptionText(std::u16string_view text) override { Add(ViewCall::Kind::CaptionText, text); }
    void SetCloseText(std::u16string_view text) override { Add(ViewCall::Kind::CloseText, text); }
    void ShowCloseImage(std::u16string_view path) override { Add(ViewCall::Kind::CloseImage, path); }
    void ShowBannerImage(std::u16string_view path) override { Add(ViewCall::Kind::BannerImage, path); }
    void SetEntryTitle(std::int32_t entryIndex, std::u16string_view title) override {
        Add(ViewCall::Kind::EntryTitle, title).entryIndex = entryIndex;
    }
    void ReportMissingConfiguration(std::u16string_view configPath) override {
        Add(ViewCall::Kind::MissingConfiguration, configPath);
    }

private:
    ViewCall& Add(ViewCall::Kind kind, std::u16string_view text) {
        calls_.resize(calls_.size() + 1);
        ViewCall& call = calls_.back();
        call.kind = kind;
        call.text.assignCut(text);
        call.background = settings_.background;
        return call;
    }

    std::vector<ViewCall>& calls_;
    const LauncherConfig& settings_;
};

void Show(const ViewCall& call, LauncherView& view) {
    const std::u16string_view text = call.text.view();
    switch (call.kind) {
        case ViewCall::Kind::CaptionText: return view.SetCaptionText(text);
        case ViewCall::Kind::CloseText: return view.SetCloseText(text);
        case ViewCall::Kind::CloseImage: return view.ShowCloseImage(text);
        case ViewCall::Kind::BannerImage: return view.ShowBannerImage(text);
        case ViewCall::Kind::EntryTitle: return view.SetEntryTitle(call.entryIndex, text);
        case ViewCall::Kind::MissingConfiguration: return view.ReportMissingConfiguration(text);
    }
}

std::optional<ReadEndEvent> ReadInto(std::u16string_view commandTail, ConfigFiles& files, std::vector<ViewCall>& calls,
                                     LaunchEntries& entries, LauncherConfig& config) {
    ViewRecorder recorder(calls, config);
    return LoadConfiguration(commandTail, recorder, files, entries, config);
}

}  // namespace

MenuReading::MenuReading(std::u16string_view commandTail, ConfigFiles& files)
    : end_(ReadInto(commandTail, files, calls_, entries_, config_)) {}

const std::optional<ReadEndEvent>& MenuReading::ShowTo(LauncherView& view, LaunchEntries& entries,
                                                       LauncherConfig& config) const {
    for (const ViewCall& call : calls_) {
        config.background = call.background;
        Show(call, view);
    }
    entries = entries_;
    config = config_;
    return end_;
}

}  // namespace ql
