#include "ui/MenuReading.h"

#include "config/ConfigurationReader.h"

namespace ql {

namespace {

using Call = MenuReading::Call;

// Keeps each call with the settings the reader is filling as they stand at that call.
class ViewRecorder final : public LauncherView {
public:
    ViewRecorder(std::vector<Call>& calls, const LauncherConfig& settings) : calls_(calls), settings_(settings) {}

    void SetCaptionText(std::u16string_view text) override { Add(Call::Kind::CaptionText, text); }
    void SetCloseText(std::u16string_view text) override { Add(Call::Kind::CloseText, text); }
    void ShowCloseImage(std::u16string_view path) override { Add(Call::Kind::CloseImage, path); }
    void ShowBannerImage(std::u16string_view path) override { Add(Call::Kind::BannerImage, path); }
    void SetEntryTitle(std::int32_t entryIndex, std::u16string_view title) override {
        Add(Call::Kind::EntryTitle, title).entryIndex = entryIndex;
    }
    void ReportMissingConfiguration(std::u16string_view configPath) override {
        Add(Call::Kind::MissingConfiguration, configPath);
    }

private:
    Call& Add(Call::Kind kind, std::u16string_view text) {
        calls_.resize(calls_.size() + 1);
        Call& call = calls_.back();
        call.kind = kind;
        call.text.assignCut(text);
        call.background = settings_.background;
        return call;
    }

    std::vector<Call>& calls_;
    const LauncherConfig& settings_;
};

void Show(const Call& call, LauncherView& view) {
    const std::u16string_view text = call.text.view();
    switch (call.kind) {
        case Call::Kind::CaptionText: return view.SetCaptionText(text);
        case Call::Kind::CloseText: return view.SetCloseText(text);
        case Call::Kind::CloseImage: return view.ShowCloseImage(text);
        case Call::Kind::BannerImage: return view.ShowBannerImage(text);
        case Call::Kind::EntryTitle: return view.SetEntryTitle(call.entryIndex, text);
        case Call::Kind::MissingConfiguration: return view.ReportMissingConfiguration(text);
    }
}

std::optional<ReadEndEvent> ReadInto(std::u16string_view commandTail, ConfigFiles& files, std::vector<Call>& calls,
                                     LaunchEntries& entries, LauncherConfig& config) {
    ViewRecorder recorder(calls, config);
    return LoadConfiguration(commandTail, recorder, files, entries, config);
}

}  // namespace

MenuReading::MenuReading(std::u16string_view commandTail, ConfigFiles& files)
    : end_(ReadInto(commandTail, files, calls_, entries_, config_)) {}

const std::optional<ReadEndEvent>& MenuReading::ShowTo(LauncherView& view, LaunchEntries& entries,
                                                       LauncherConfig& config) const {
    for (const Call& call : calls_) {
        config.background = call.background;
        Show(call, view);
    }
    entries = entries_;
    config = config_;
    return end_;
}

}  // namespace ql
