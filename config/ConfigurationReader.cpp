/*
 * Turns a configuration file into launch entries, window-wide settings and calls on the view.
 * LoadConfiguration takes the path from the command tail; LoadConfigurationFile resets the
 * records, opens the file and feeds the lines of LineReader to one ConfigurationLoad. That object
 * holds what must last across lines: the open block, its title, and whether a background was
 * chosen. An examined line is searched for the options of any line, then compared with the block
 * markers, then searched for block options. Finish has to follow the last line, because it
 * supplies the default background and the closing event.
 */
#include "config/ConfigurationReader.h"

#include <cstddef>
#include <optional>

#include "config/ConfigPath.h"
#include "config/LineReader.h"
#include "config/MenuOptions.h"
#include "config/NumberText.h"
#include "config/OptionIndex.h"
#include "config/ProgramArgs.h"
#include "config/QuotedOption.h"
#include "config/WhiteSpace.h"

namespace ql {

namespace {

// The state of one load, and what it does with each examined line.
class ConfigurationLoad {
public:
    ConfigurationLoad(LauncherView& view, LaunchEntries& entries, LauncherConfig& config, ReadObserver* observer)
        : view_(view), entries_(entries), config_(config), observer_(observer) {}

    void ReadLine(const RawLine& raw);
    ReadEndEvent Finish(const LineReader& reader, std::uint64_t lastLineNumber);

private:
    using TextCall = void (LauncherView::*)(std::u16string_view);
    // The noexcept is part of the pointer type, so a function given to TakeParsed must be noexcept
    // as well.
    template <typename Value>
    using ValueReader = ValueReading<Value> (*)(std::u16string_view) noexcept;

    void ReadOption(const MenuOption& option);
    void ReadTextOption(const MenuOption& option, TextCall call);
    void ReadColourOption(const MenuOption& option);
    void ReadScreenModeOption(const MenuOption& option);
    void ReadMarker();
    void ReadBlockField(const MenuOption& option, TextField& field);
    void ReadBlockTitle(const MenuOption& option);

    QuotedOptionScan Take(const MenuOption& option, TextField& field);
    template <typename Value>
    std::optional<Value> TakeParsed(const MenuOption& option, ValueReader<Value> read, QuotedOptionScan& scan);
    void ChooseBackground(Rgb colour);
    // The array does not check its index, so currentEntry must stay within 0 to kEntryCount - 1.
    LaunchEntry& CurrentEntry() { return entries_[static_cast<std::size_t>(config_.currentEntry)]; }

    void Report(const MenuOption& option, const QuotedOptionScan& scan, OptionOutcome outcome,
                std::u16string_view value);
    void ReportUnsearched(const MenuOption& option, OptionOutcome outcome);

    LauncherView& view_;
    LaunchEntries& entries_;
    LauncherConfig& config_;
    ReadObserver* observer_;

    // Points into the reader's text, which the next call of LineReader::Next replaces; nothing may
    // use it after ReadLine returns.
    std::u16string_view line_;  // the trimmed line being examined
    OptionIndex options_;       // where the options occur on it
    std::uint64_t lineNumber_ = 0;
    // Shared by the text, colour and screen mode options. Take empties it first, so a view of it
    // lasts only until the next of them is read.
    TextField value_;  // the value of the option being read, without its quotes
    bool insideBlock_ = false;
    // Emptied by a start marker only. While it holds text, further titles in the block are
    // ignored.
    TextField blockTitle_;
    bool backgroundChosen_ = false;
};

void ConfigurationLoad::ReadLine(const RawLine& raw) {
    const std::u16string_view trimmed = TrimWhiteSpace(raw.text);
    // The empty test has to come first, since front() on an empty view is undefined.
    const LineKind kind = trimmed.empty()                   ? LineKind::Blank
                          : trimmed.front() == kCommentMark ? LineKind::Comment
                                                            : LineKind::Examined;
    // Told before the return below, so the observer hears of blank and comment lines too.
    if (observer_) observer_->OnLine(LineEvent{raw, trimmed, kind});
    if (kind != LineKind::Examined) return;

    // The line, its index and its number are set together before any option is read: Take combines
    // line_ with positions from options_, and the reports use lineNumber_.
    line_ = trimmed;
    options_.Index(trimmed);
    lineNumber_ = raw.number;
    // Options are handled in the order of the table, not in the order they stand on the line.
    for (const MenuOption& option : kMenuOptions) {
        if (option.scope == OptionScope::AnyLine) ReadOption(option);
    }
    // Placed between the two passes so that insideBlock_ is already up to date for the block
    // options of this same line.
    ReadMarker();
    for (const MenuOption& option : kMenuOptions) {
        if (option.scope != OptionScope::InsideBlock) continue;
        if (insideBlock_) {
            ReadOption(option);
        } else {
            ReportUnsearched(option, OptionOutcome::OutsideBlock);
        }
    }
}

void ConfigurationLoad::ReadOption(const MenuOption& option) {
    switch (option.id) {
        case OptionId::Caption: return ReadTextOption(option, &LauncherView::SetCaptionText);
        case OptionId::CloseText: return ReadTextOption(option, &LauncherView::SetCloseText);
        case OptionId::CloseImage: return ReadTextOption(option, &LauncherView::ShowCloseImage);
        case OptionId::Banner: return ReadTextOption(option, &LauncherView::ShowBannerImage);
        case OptionId::Background: return ReadColourOption(option);
        case OptionId::ScreenMode: return ReadScreenModeOption(option);
        // CurrentEntry() is evaluated at each call, so a value goes to the entry that is current
        // at this line.
        case OptionId::MapDirectory: return ReadBlockField(option, CurrentEntry().mapDirectory);
        case OptionId::Program: return ReadBlockField(option, CurrentEntry().programPath);
        case OptionId::ButtonImage: return ReadBlockField(option, CurrentEntry().imagePath);
        case OptionId::Title: return ReadBlockTitle(option);
    }
}

ReadEndEvent ConfigurationLoad::Finish(const LineReader& reader, std::uint64_t lastLineNumber) {
    // Runs however the reading ended, even after a read error, so a file that opened always leaves
    // a background colour.
    if (!backgroundChosen_) ChooseBackground(kDefaultBackground);
    const ReadEnd reason = reader.end();
    const bool endsOnALine =
        reason == ReadEnd::OutOfMemory || reason == ReadEnd::ReadError || reason == ReadEnd::NulLine;
    // A block still open here shows in the event. Its program path has not been split, as only an
    // end marker does that.
    ReadEndEvent end{reason, lastLineNumber, insideBlock_, endsOnALine ? reader.lineNumber() : 0};
    // A failed read counts only where the reading got to it (not behind an end marker).
    if (reason == ReadEnd::ReadError) end.failure = *reader.failure();
    if (observer_) observer_->OnReadEnd(end);
    return end;
}

// The field is emptied, then holds the option's value without its quotes when the line
// carries the option with a quoted value that fits.
QuotedOptionScan ConfigurationLoad::Take(const MenuOption& option, TextField& field) {
    const std::size_t position = options_.FirstOccurrence(option.name);
    // Cleared before any return, so the field is empty after every status but Found.
    field.clear();
    if (position == std::u16string_view::npos) return QuotedOptionScan{};  // most options, most lines
    // Only the first occurrence on the line is passed to the scan.
    const QuotedOptionScan scan = ScanQuotedValue(line_, position);
    if (scan.status == QuotedOptionStatus::Found) {
        // Only the text between the quotes is kept, without blanks at its ends.
        field.assign(QuotedContent(scan.quoted));
    } else if (scan.status == QuotedOptionStatus::NoQuotedValue) {
        // Missing and overlong values are reported here, so the callers just return unless the
        // status is Found and no option is reported twice.
        Report(option, scan, OptionOutcome::NoQuotedValue, {});
    } else if (scan.status == QuotedOptionStatus::TooLong) {
        Report(option, scan, OptionOutcome::TooLong, QuotedContent(scan.quoted));
    }
    return scan;
}

// Keeps no memory of earlier lines: the same option on a later line is passed to the view again.
void ConfigurationLoad::ReadTextOption(const MenuOption& option, TextCall call) {
    const QuotedOptionScan scan = Take(option, value_);
    if (scan.status != QuotedOptionStatus::Found) return;
    if (value_.empty()) {
        Report(option, scan, OptionOutcome::EmptyValue, {});
        return;
    }
    (view_.*call)(value_.view());
    Report(option, scan, OptionOutcome::Taken, value_.view());
}

// Takes the option's value and reads it by its rule; an empty or invalid value is reported
// and gives none.
template <typename Value>
std::optional<Value> ConfigurationLoad::TakeParsed(const MenuOption& option, ValueReader<Value> read,
                                                   QuotedOptionScan& scan) {
    // The scan goes back to the caller, which needs its position to report a value that was read
    // well.
    scan = Take(option, value_);
    if (scan.status != QuotedOptionStatus::Found) return std::nullopt;
    std::optional<Value> value = read(value_.view()).value;
    // Emptiness is asked about only after the rule gave no value, and then merely picks the
    // outcome to report.
    if (!value)
        Report(option, scan, value_.empty() ? OptionOutcome::EmptyValue : OptionOutcome::InvalidValue, value_.view());
    return value;
}

void ConfigurationLoad::ReadColourOption(const MenuOption& option) {
    QuotedOptionScan scan;
    const std::optional<Rgb> colour = TakeParsed(option, ReadColourValue, scan);
    if (!colour) return;
    // Checked after parsing, so an invalid colour is reported as invalid even when one is already
    // set, and an invalid first colour does not keep a later valid one from being taken.
    if (backgroundChosen_) {
        Report(option, scan, OptionOutcome::AlreadySet, value_.view());
        return;
    }
    ChooseBackground(*colour);
    Report(option, scan, OptionOutcome::Taken, value_.view());
}

void ConfigurationLoad::ReadScreenModeOption(const MenuOption& option) {
    QuotedOptionScan scan;
    const std::optional<ScreenMode> mode = TakeParsed(option, ReadScreenModeValue, scan);
    if (!mode) return;
    // There is no check for an earlier value, so a later valid mode replaces it. Without any, the
    // entry keeps its initial 1024 x 768.
    CurrentEntry().displayWidth = mode->width;
    CurrentEntry().displayHeight = mode->height;
    Report(option, scan, OptionOutcome::Taken, value_.view());
}

void ConfigurationLoad::ReadMarker() {
    // The whole trimmed line must equal the marker; with other text beside it, the line is no
    // marker.
    const bool start = line_ == kBlockStart;
    const bool end = line_ == kBlockEnd;
    if (!start && !end) return;
    // Told before the entry moves on, so an end marker is reported with the entry it closes.
    if (observer_) {
        observer_->OnMarker(
            MarkerEvent{lineNumber_, start ? MarkerKind::BlockStart : MarkerKind::BlockEnd, config_.currentEntry});
    }
    // A start marker inside an open block does not move to another entry: fields already filled
    // stay filled, and only the title can be given anew.
    if (start) {
        insideBlock_ = true;
        blockTitle_.clear();
        return;
    }
    // Every end marker splits and moves on, also one without an open block.
    insideBlock_ = false;
    // The split must precede the change of currentEntry, or it would work on the next entry's
    // path.
    SplitProgramArgs(CurrentEntry().programPath, CurrentEntry().programArgs);
    config_.currentEntry = EntryAfterBlockEnd(config_.currentEntry);
}

// A block field is searched only while it is empty, so the first non-empty value wins.
void ConfigurationLoad::ReadBlockField(const MenuOption& option, TextField& field) {
    if (!field.empty()) {
        ReportUnsearched(option, OptionOutcome::AlreadySet);
        return;
    }
    // Take writes straight into the entry. An empty or overlong value leaves the field empty, so a
    // later line of the block can still fill it.
    const QuotedOptionScan scan = Take(option, field);
    if (scan.status != QuotedOptionStatus::Found) return;
    Report(option, scan, field.empty() ? OptionOutcome::EmptyValue : OptionOutcome::Taken, field.view());
}

// An empty title still goes to the window, and leaves the block open for a later -t.
void ConfigurationLoad::ReadBlockTitle(const MenuOption& option) {
    if (!blockTitle_.empty()) {
        ReportUnsearched(option, OptionOutcome::AlreadySet);
        return;
    }
    const QuotedOptionScan scan = Take(option, blockTitle_);
    if (scan.status != QuotedOptionStatus::Found) return;
    // The title is not stored in the entry; the view gets it together with the entry's index.
    view_.SetEntryTitle(config_.currentEntry, blockTitle_.view());
    Report(option, scan, OptionOutcome::Taken, blockTitle_.view());
}

void ConfigurationLoad::ChooseBackground(Rgb colour) {
    config_.background = colour;
    // The flag is needed beside config_.background, which may still hold an earlier load's colour
    // because ResetConfiguration keeps it.
    backgroundChosen_ = true;
}

void ConfigurationLoad::Report(const MenuOption& option, const QuotedOptionScan& scan, OptionOutcome outcome,
                               std::u16string_view value) {
    if (!observer_) return;
    observer_->OnOption(
        OptionEvent{lineNumber_, option.name, scan.optionPosition, outcome, value, config_.currentEntry, option.id});
}

// Options the reader does not search on this line are scanned only for the observer.
void ConfigurationLoad::ReportUnsearched(const MenuOption& option, OptionOutcome outcome) {
    // Without an observer the scan would have no effect, so it is skipped.
    if (!observer_) return;
    const QuotedOptionScan scan = ScanQuotedValue(line_, options_.FirstOccurrence(option.name));
    // An option absent from the line is not reported, or each line would produce an event for
    // every unsearched option.
    if (scan.status == QuotedOptionStatus::NoOption) return;
    Report(option, scan, outcome, QuotedContent(scan.quoted));
}

}  // namespace

std::optional<ReadEndEvent> LoadConfigurationFile(std::u16string_view path, LauncherView& view, ConfigFiles& api,
                                                  LaunchEntries& entries, LauncherConfig& config,
                                                  ReadObserver* observer) {
    // Must come before the path is stored, as it replaces the whole config. For the same reason
    // path must not be a view of config.configPath or of an entry's field.
    ResetConfiguration(entries, config);
    config.configPath.assign(path);

    std::unique_ptr<ByteSource> file = api.OpenForReading(config.configPath.view());
    if (!file) {
        view.ReportMissingConfiguration(config.configPath.view());
        // The entries are reset by now and configPath names the file that did not open, while the
        // caption and background stay as they were.
        return std::nullopt;
    }
    // Empties the caption of an earlier load. A file without a caption value leaves it empty,
    // since ReadTextOption does not pass empty text on.
    view.SetCaptionText(u"");

    ConfigurationLoad load(view, entries, config, observer);
    LineReader reader(*file, LineReader::kChunkSize, api.AnsiCodePage());
    const EncodingDecision& encoding = reader.encoding();
    if (observer) observer->OnEncoding(encoding);
    RawLine raw;
    std::uint64_t lastLineNumber = 0;
    while (reader.Next(raw)) {
        load.ReadLine(raw);
        // Kept apart from raw because Next resets raw even when it returns false, giving it the
        // number of a line that was not delivered.
        lastLineNumber = raw.number;
    }
    // From here on reader may only be asked how it ended; another Next could read from the
    // destroyed source.
    file.reset();  // the file is open only while it is read
    return load.Finish(reader, lastLineNumber);
}

std::optional<ReadEndEvent> LoadConfiguration(std::u16string_view commandTail, LauncherView& view, ConfigFiles& api,
                                              LaunchEntries& entries, LauncherConfig& config, ReadObserver* observer) {
    // A separate field, since the load resets config before it reads the path.
    TextField path;
    const ConfigPathRule rule = TakeConfigPath(commandTail, path);
    if (observer) observer->OnConfigPath(rule, path.view());
    // The load runs whatever the rule was. With no option or an overlong path it gets an empty
    // path, and the records are still reset.
    return LoadConfigurationFile(path.view(), view, api, entries, config, observer);
}

}  // namespace ql
