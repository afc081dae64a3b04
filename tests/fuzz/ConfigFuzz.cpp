// libFuzzer target: the configuration reader over arbitrary bytes, and the option scanning
// over arbitrary UTF-16 text. Any crash, sanitizer report or broken invariant is a finding.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ConfigFakes.h"
#include "Printers.h"
#include "ViewCallPrinters.h"
#include "config/ConfigPath.h"
#include "config/ConfigurationReader.h"
#include "config/NumberText.h"
#include "config/OptionIndex.h"
#include "config/ProgramArgs.h"
#include "config/QuotedOption.h"
#include "config/TextEncoding.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

bool Holds(const ql::TextField& field) { return field.length() <= ql::TextField::kMaxLength; }

// Counts what it hears, and checks that what it hears is consistent.
class CheckingObserver : public ql::ReadObserver {
public:
    void OnEncoding(const ql::EncodingDecision& encoding) override {
        // Decided once, before the first line, and a code page only for text without a mark.
        Require(!decided_ && lastLine_ == 0);
        Require(encoding.mark ? encoding.form != ql::TextForm::CodePage
                              : encoding.form != ql::TextForm::Utf16Le && encoding.form != ql::TextForm::Utf16Be);
        decided_ = true;
    }
    void OnLine(const ql::LineEvent& line) override {
        Require(decided_);
        Require(line.raw.number >= lastLine_);
        lastLine_ = line.raw.number;
        Require(line.trimmed.size() <= line.raw.text.size());
    }
    void OnOption(const ql::OptionEvent& option) override {
        Require(option.entryIndex >= 0 && option.entryIndex < ql::kEntryCount);
        Require(option.lineNumber == lastLine_);
    }

    void OnReadEnd(const ql::ReadEndEvent& end) override {
        Require((end.reason == ql::ReadEnd::ReadError) == (end.failure.code != 0));
        Require(end.cutLineNumber == 0 || end.cutLineNumber >= end.lastLineNumber);  // a NUL-cut line goes on
    }

private:
    bool decided_ = false;
    std::uint64_t lastLine_ = 0;
};

struct LoadResult {
    ql::RecordingView view;
    ql::LaunchEntries entries;
    ql::LauncherConfig config;
};

void Load(std::string_view file, std::size_t maxRead, ql::ReadObserver* observer, LoadResult& result,
          std::size_t failAfter = SIZE_MAX) {
    // The file comes in reads of at most maxRead bytes, and its read after failAfter bytes fails.
    class ChunkedFile : public ql::testing::FakeConfigFiles {
    public:
        ChunkedFile(std::string_view file, std::size_t maxRead, std::size_t failAfter)
            : file_(file), maxRead_(maxRead), failAfter_(failAfter) {}
        std::unique_ptr<ql::ByteSource> OpenForReading(std::u16string_view) override {
            return std::make_unique<ql::testing::FakeByteSource>(file_, maxRead_, failAfter_);
        }

    private:
        std::string_view file_;
        std::size_t maxRead_;
        std::size_t failAfter_;
    } api(file, maxRead, failAfter);
    ql::LoadConfiguration(u"-f \"menu.txt\"", result.view, api, result.entries, result.config, observer);
}

void CheckLoad(const LoadResult& result) {
    Require(result.config.currentEntry >= 0 && result.config.currentEntry < ql::kEntryCount);
    Require(result.config.background.has_value());
    for (const ql::LaunchEntry& entry : result.entries) {
        Require(entry.displayWidth > entry.displayHeight && entry.displayHeight > 0);
        Require(Holds(entry.mapDirectory) && Holds(entry.programPath) && Holds(entry.programArgs) &&
                Holds(entry.imagePath));
    }
}

void FuzzReader(const std::uint8_t* data, std::size_t size) {
    // The first byte chooses how the file arrives: whole, or in small reads.
    const std::size_t maxRead = data[0] < 128 ? SIZE_MAX : 1 + data[0] % 16;
    std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
    // And for one input in four, behind a comment that fills the part of the file the encoding
    // is decided on, so that the input's characters are cut by the ends of later reads.
    std::string padded;
    if ((data[0] & 0x60) == 0x60) {
        padded = "!" + std::string(ql::kEncodingSampleSize - 16 + data[0] % 16, 'p') + "\n";
        padded.append(file);
        file = padded;
    }

    CheckingObserver observer;
    LoadResult watched;
    Load(file, maxRead, &observer, watched);
    CheckLoad(watched);

    // The observer must not change the load, nor must the way the bytes arrive.
    LoadResult plain;
    Load(file, SIZE_MAX, nullptr, plain);
    Require(plain.view.calls() == watched.view.calls());
    Require(plain.config.currentEntry == watched.config.currentEntry);
    Require(plain.config.background == watched.config.background);
    for (int i = 0; i < ql::kEntryCount; ++i) {
        Require(plain.entries[i].programPath == watched.entries[i].programPath);
        Require(plain.entries[i].programArgs == watched.entries[i].programArgs);
        Require(plain.entries[i].displayWidth == watched.entries[i].displayWidth);
    }

    // A read that fails somewhere in the file ends the reading safely.
    CheckingObserver failingObserver;
    LoadResult failing;
    const std::size_t failAfter = file.empty() ? 0 : (data[0] * std::size_t{2654435761u} + size) % file.size();
    Load(file, maxRead, &failingObserver, failing, failAfter);
    CheckLoad(failing);
}

void FuzzScanning(const std::uint8_t* data, std::size_t size) {
    // Pairs of bytes as UTF-16 units, so every unit (surrogates included) can occur; but no
    // NUL, which neither a line (cut there) nor the command tail (a C string) can hold.
    std::u16string text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto unit = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
        text[i] = unit == u'\0' ? u'\x01' : unit;
    }

    // The one-pass index finds each option where a plain search does.
    ql::OptionIndex index;
    index.Index(text);
    for (char16_t name[] = u"-a"; name[1] <= u'z'; ++name[1]) {
        Require(index.FirstOccurrence(name) == text.find(name));
    }

    // The reader's scan: a found value is quoted and fits a field, its content lies inside it.
    const ql::QuotedOptionScan scan = ql::ScanQuotedValue(text, index.FirstOccurrence(u"-c"));
    if (scan.status == ql::QuotedOptionStatus::Found || scan.status == ql::QuotedOptionStatus::TooLong) {
        Require(scan.quoted.size() >= 2 && scan.quoted.front() == u'"' && scan.quoted.back() == u'"');
        Require(ql::TextField::fits(scan.quoted) == (scan.status == ql::QuotedOptionStatus::Found));
        Require(ql::QuotedContent(scan.quoted).size() + 2 <= scan.quoted.size());
    } else {
        Require(scan.quoted.empty());
    }

    ql::TextField path(text);
    ql::TextField args;
    ql::SplitProgramArgs(path, args);
    Require(Holds(path) && Holds(args));
    ql::SplitProgramArgs(path, args);  // a split path does not split again
    Require(args.empty());

    const auto colour = ql::ReadColourValue(text);
    Require(colour.value.has_value() == (colour.fault == ql::ValueFault::None));
    const auto mode = ql::ReadScreenModeValue(text);
    Require(mode.value.has_value() == (mode.fault == ql::ValueFault::None));
    if (mode.value) Require(mode.value->width > mode.value->height && mode.value->height > 0);

    ql::TextField configPath;
    const ql::ConfigPathRule rule = ql::TakeConfigPath(text, configPath);
    Require(Holds(configPath));
    Require(configPath.empty() || rule == ql::ConfigPathRule::Quoted || rule == ql::ConfigPathRule::Unquoted);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzReader(data, size);
    FuzzScanning(data, size);
    return 0;
}
