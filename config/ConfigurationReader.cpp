#include "config/ConfigurationReader.h"

#include <cstddef>
#include <optional>

#include "config/ConfigPath.h"
#include "config/LineReader.h"
#include "config/NumberText.h"
#include "config/OptionIndex.h"
#include "config/ProgramArgs.h"
#include "config/QuotedOption.h"
#include "config/WhiteSpace.h"

namespace ql {

namespace {

constexpr std::u16string_view kBlockStart = u"[Default]";
constexpr std::u16string_view kBlockEnd = u"[DefaultEnd]";
constexpr char16_t kCommentMark = u'!';
constexpr std::int32_t kLastEntry = kEntryCount - 1;
constexpr Rgb kDefaultBackground{232, 232, 232};

// The state of one load, and what it does with each examined line.
class ConfigurationLoad {
public:
    ConfigurationLoad(LauncherView& view, ConfigPlatform& platform, LaunchEntries& entries,
                      LauncherConfig& config, ReadObserver* observer)
        : view_(view), platform_(platform), entries_(entries), config_(config), observer_(observer) {}

    void ReadLine(const RawLine& raw);
    void Finish(ReadEnd reason, std::uint32_t lastLineNumber);

private:
    using TextCall = void (LauncherView::*)(std::u16string_view);
    template <typename Value>
    using Parser = std::optional<Value> (*)(std::u16string_view) noexcept;

    void ReadTextOption(std::u16string_view option, TextField& field, TextCall call);
    void ReadColourOption();
    void ReadResolutionOption();
    void ReadMarker();
    void ReadBlockOptions();
    void ReadBlockField(std::u16string_view option, TextField& field);
    void ReadBlockTitle();

    QuotedOptionScan Take(std::u16string_view option, TextField& field);
    template <typename Value>
    std::optional<Value> TakeParsed(std::u16string_view option, TextField& field, Parser<Value> parse,
                                    QuotedOptionScan& scan);
    void MakeBackground(Rgb colour);
    LaunchEntry& CurrentEntry() { return entries_[static_cast<std::size_t>(config_.currentEntry)]; }

    void Report(std::u16string_view option, const QuotedOptionScan& scan, OptionOutcome outcome,
                std::u16string_view value);
    void ReportUnsearched(std::u16string_view option, OptionOutcome outcome);

    LauncherView& view_;
    ConfigPlatform& platform_;
    LaunchEntries& entries_;
    LauncherConfig& config_;
    ReadObserver* observer_;

    std::u16string_view line_;  // the trimmed line being examined
    OptionIndex options_;       // where the options occur on it
    std::uint32_t lineNumber_ = 0;
    bool insideBlock_ = false;
    TextField blockTitle_;
    bool backgroundMade_ = false;
};

void ConfigurationLoad::ReadLine(const RawLine& raw) {
    const std::u16string_view trimmed = TrimWhiteSpace(raw.text);
    const LineKind kind = trimmed.empty()                   ? LineKind::Blank
                          : trimmed.front() == kCommentMark ? LineKind::Comment
                                                            : LineKind::Examined;
    if (observer_) observer_->OnLine(LineEvent{raw, trimmed, kind});
    if (kind != LineKind::Examined) return;

    line_ = trimmed;
    options_.Index(trimmed);
    lineNumber_ = raw.number;
    ReadTextOption(u"-c", config_.captionText, &LauncherView::SetCaptionText);
    ReadTextOption(u"-q", config_.closeText, &LauncherView::SetCloseText);
    ReadTextOption(u"-x", config_.closeImagePath, &LauncherView::ShowCloseImage);
    ReadColourOption();
    ReadResolutionOption();
    ReadTextOption(u"-h", config_.bannerImagePath, &LauncherView::ShowBannerImage);
    ReadMarker();
    ReadBlockOptions();
}

void ConfigurationLoad::Finish(ReadEnd reason, std::uint32_t lastLineNumber) {
    if (!backgroundMade_) MakeBackground(kDefaultBackground);
    if (observer_) observer_->OnReadEnd(ReadEndEvent{reason, lastLineNumber, insideBlock_});
}

// The field is emptied, then holds the option's value without its quotes when the line
// carries the option with a quoted value that fits.
QuotedOptionScan ConfigurationLoad::Take(std::u16string_view option, TextField& field) {
    const std::size_t position = options_.FirstOccurrence(option);
    field.clear();
    if (position == std::u16string_view::npos) return QuotedOptionScan{};  // most options, most lines
    const QuotedOptionScan scan = ScanQuotedValue(line_, position);
    if (scan.status == QuotedOptionStatus::Found) {
        // FindQuotedOption and StripQuotes in one copy: the content is what StripQuotes leaves.
        field.assign(QuotedContent(scan.quoted));
    } else if (scan.status == QuotedOptionStatus::NoQuotedValue) {
        Report(option, scan, OptionOutcome::NoQuotedValue, {});
    } else if (scan.status == QuotedOptionStatus::TooLong) {
        Report(option, scan, OptionOutcome::TooLong, QuotedContent(scan.quoted));
    }
    return scan;
}

void ConfigurationLoad::ReadTextOption(std::u16string_view option, TextField& field, TextCall call) {
    const QuotedOptionScan scan = Take(option, field);
    if (scan.status != QuotedOptionStatus::Found) return;
    if (field.empty()) {
        Report(option, scan, OptionOutcome::EmptyValue, {});
        return;
    }
    (view_.*call)(field.view());
    Report(option, scan, OptionOutcome::Taken, field.view());
}

// Takes the option's value and parses it; an empty or invalid value is reported and gives none.
template <typename Value>
std::optional<Value> ConfigurationLoad::TakeParsed(std::u16string_view option, TextField& field,
                                                   Parser<Value> parse, QuotedOptionScan& scan) {
    scan = Take(option, field);
    if (scan.status != QuotedOptionStatus::Found) return std::nullopt;
    std::optional<Value> value = parse(field.view());
    if (!value) Report(option, scan, field.empty() ? OptionOutcome::EmptyValue : OptionOutcome::InvalidValue, field.view());
    return value;
}

void ConfigurationLoad::ReadColourOption() {
    constexpr std::u16string_view option = u"-k";
    QuotedOptionScan scan;
    const std::optional<Rgb> colour = TakeParsed(option, config_.colourText, ParseColourText, scan);
    if (!colour) return;
    if (backgroundMade_) {
        Report(option, scan, OptionOutcome::AlreadySet, config_.colourText.view());
        return;
    }
    MakeBackground(*colour);
    Report(option, scan, OptionOutcome::Taken, config_.colourText.view());
}

void ConfigurationLoad::ReadResolutionOption() {
    constexpr std::u16string_view option = u"-r";
    QuotedOptionScan scan;
    const std::optional<ScreenMode> mode = TakeParsed(option, config_.resolutionText, ParseResolutionText, scan);
    if (!mode) return;
    CurrentEntry().displayWidth = mode->width;
    CurrentEntry().displayHeight = mode->height;
    Report(option, scan, OptionOutcome::Taken, config_.resolutionText.view());
}

void ConfigurationLoad::ReadMarker() {
    const bool start = line_ == kBlockStart;
    const bool end = line_ == kBlockEnd;
    if (!start && !end) return;
    if (observer_) {
        observer_->OnMarker(MarkerEvent{lineNumber_, start ? MarkerKind::BlockStart : MarkerKind::BlockEnd,
                                        config_.currentEntry});
    }
    if (start) {
        insideBlock_ = true;
        blockTitle_.clear();
        return;
    }
    // Every end marker splits and moves on, also one without an open block.
    insideBlock_ = false;
    SplitProgramArgs(CurrentEntry().programPath, CurrentEntry().programArgs);
    if (config_.currentEntry < kLastEntry) ++config_.currentEntry;
}

void ConfigurationLoad::ReadBlockOptions() {
    if (!insideBlock_) {
        for (std::u16string_view option : {u"-m", u"-e", u"-b", u"-t"}) {
            ReportUnsearched(option, OptionOutcome::OutsideBlock);
        }
        return;
    }
    ReadBlockField(u"-m", CurrentEntry().mapDirectory);
    ReadBlockField(u"-e", CurrentEntry().programPath);
    ReadBlockField(u"-b", CurrentEntry().imagePath);
    ReadBlockTitle();
}

// A block field is searched only while it is empty, so the first non-empty value wins.
void ConfigurationLoad::ReadBlockField(std::u16string_view option, TextField& field) {
    if (!field.empty()) {
        ReportUnsearched(option, OptionOutcome::AlreadySet);
        return;
    }
    const QuotedOptionScan scan = Take(option, field);
    if (scan.status != QuotedOptionStatus::Found) return;
    Report(option, scan, field.empty() ? OptionOutcome::EmptyValue : OptionOutcome::Taken, field.view());
}

// An empty title still goes to the window, and leaves the block open for a later -t.
void ConfigurationLoad::ReadBlockTitle() {
    constexpr std::u16string_view option = u"-t";
    if (!blockTitle_.empty()) {
        ReportUnsearched(option, OptionOutcome::AlreadySet);
        return;
    }
    const QuotedOptionScan scan = Take(option, blockTitle_);
    if (scan.status != QuotedOptionStatus::Found) return;
    view_.SetEntryTitle(config_.currentEntry, blockTitle_.view());
    Report(option, scan, OptionOutcome::Taken, blockTitle_.view());
}

void ConfigurationLoad::MakeBackground(Rgb colour) {
    platform_.MakeBackgroundBrush(colour);
    config_.background = colour;
    backgroundMade_ = true;
}

void ConfigurationLoad::Report(std::u16string_view option, const QuotedOptionScan& scan, OptionOutcome outcome,
                               std::u16string_view value) {
    if (!observer_) return;
    observer_->OnOption(
        OptionEvent{lineNumber_, option, scan.optionPosition, outcome, value, config_.currentEntry});
}

// Options the reader does not search on this line are scanned only for the observer.
void ConfigurationLoad::ReportUnsearched(std::u16string_view option, OptionOutcome outcome) {
    if (!observer_) return;
    const QuotedOptionScan scan = ScanQuotedValue(line_, options_.FirstOccurrence(option));
    if (scan.status == QuotedOptionStatus::NoOption) return;
    Report(option, scan, outcome, QuotedContent(scan.quoted));
}

}  // namespace

void LoadConfiguration(std::u16string_view commandTail, LauncherView& view, ConfigPlatform& platform,
                       LaunchEntries& entries, LauncherConfig& config, ReadObserver* observer) {
    ResetConfiguration(entries, config);
    const ConfigPathRule rule = TakeConfigPath(commandTail, config.configPath);
    if (observer) observer->OnConfigPath(rule, config.configPath.view());

    std::unique_ptr<ByteSource> file = platform.OpenForReading(config.configPath.view());
    if (!file) {
        view.ReportMissingConfiguration(config.configPath.view());
        return;
    }
    view.SetCaptionText(u"");

    ConfigurationLoad load(view, platform, entries, config, observer);
    LineReader reader(*file);
    RawLine raw;
    std::uint32_t lastLineNumber = 0;
    while (reader.Next(raw)) {
        load.ReadLine(raw);
        lastLineNumber = raw.number;
    }
    file.reset();  // the file is open only while it is read
    load.Finish(reader.end(), lastLineNumber);
}

}  // namespace ql
