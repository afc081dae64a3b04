// ReadChecker's checks of each line as a person reads it: line ends, NUL bytes, lines that look
// like a block marker, option-like words the reader never looks for, and lines it ignores.

#include <string>

#include "config/LineReader.h"
#include "config/MenuOptions.h"
#include "config/WhiteSpace.h"
#include "tools/qlcheck/warnings/EncodingWarnings.h"
#include "tools/qlcheck/warnings/ReadChecker.h"
#include "tools/qlcheck/wording/Wording.h"

namespace ql {

namespace {

bool IsOptionLetter(char16_t letter) {
    const char16_t name[] = {u'-', letter};
    return FindMenuOption(std::u16string_view(name, 2)) != nullptr;
}

constexpr char16_t LowerAscii(char16_t c) noexcept {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// The start marker without its closing bracket, which both markers start with.
constexpr std::u16string_view kMarkerStart = kBlockStart.substr(0, kBlockStart.size() - 1);

// The start of the line without white space, with ASCII letters in lower case, as long as
// kMarkerStart at most; empty for a line that does not start like a marker (nearly every line).
std::u16string MarkerShape(std::u16string_view line) {
    std::u16string shape;
    if (line.empty() || line.front() != kMarkerStart.front()) return shape;
    for (const char16_t c : line) {
        if (shape.size() == kMarkerStart.size()) break;
        if (!IsWhiteSpace(c)) shape.push_back(LowerAscii(c));
    }
    return shape;
}

// Whether a shape is the start marker's, in any case.
bool StartsLikeAMarker(std::u16string_view shape) noexcept {
    if (shape.size() != kMarkerStart.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] != LowerAscii(kMarkerStart[i])) return false;
    }
    return true;
}

}  // namespace

void ReadChecker::CheckFileStart(const LineEvent& line) {
    // "-\0c\0..." : one character, then a NUL, is how UTF-16 text without a mark starts.
    if (line.raw.nulCut && line.raw.text.size() == 1) {
        utf16_ = true;
        WarnUnmarkedUtf16(warnings_, true);
    }
}

void ReadChecker::CheckLineEnds(const LineEvent& line) {
    if (utf16_) return;
    if (line.raw.hasLoneCr) {
        warnings_.Add(line.raw.number, "cr-line-end", [] {
            return std::string(
                "a CR that does not end the line: lines end only at LF (or CR LF), so text joined by "
                "CR-only line ends is read as one long line");
        });
    }
    if (line.raw.nulCut) {
        warnings_.Add(line.raw.number, "nul-byte", [] {
            return "a NUL byte: the launcher drops everything from it to the end of its " +
                   std::to_string(LineReader::kPieceSize) + "-character piece of the line";
        });
    }
}

void ReadChecker::CheckMarkerLookalike() {
    if (line_ == kBlockStart || line_ == kBlockEnd) return;
    const std::u16string shape = MarkerShape(line_);
    if (!StartsLikeAMarker(shape)) return;
    lineNoticed_ = true;
    warnings_.Add(lineNumber_, "not-a-marker", [&] {
        return Quote(line_) + " is no block marker: a marker is exactly " + StartMarker() + " or " + EndMarker() +
               ", with these capitals, alone on its line; this line is only searched for options";
    });
}

void ReadChecker::CheckOptionLikeWords() {
    shape_.ForEachOptionLikeWord([&](std::size_t position) {
        const char16_t letter = line_[position + 1];
        const bool known = IsOptionLetter(letter);
        const bool longer = shape_.StartsLongerWord(position);
        // A known name is the reader's business where it first occurs; elsewhere a longer word
        // such as -color is only a word.
        if (known && (!longer || shape_.FirstOccurrence(position))) return;
        lineNoticed_ = true;
        warnings_.Add(lineNumber_, "unknown-option", [&] {
            std::string message =
                Quote(shape_.WordAround(position)) +
                " is no option of the launcher and is ignored (options: " + OptionNames(OptionScope::AnyLine) +
                ", and " + OptionNames(OptionScope::InsideBlock) + " inside a block; names are case-sensitive)";
            if (letter >= u'A' && letter <= u'Z' && IsOptionLetter(static_cast<char16_t>(letter - u'A' + u'a'))) {
                message += "; did you mean -" + std::string(1, static_cast<char>(letter - 'A' + 'a')) + "?";
            }
            return message;
        });
    });
}

void ReadChecker::FinishExaminedLine() {
    if (!examinedLinePending_) return;
    examinedLinePending_ = false;
    if (lineNoticed_ || utf16_) return;
    warnings_.Add(lineNumber_, "ignored-line", [] {
        return "this line holds no option and no block marker and is ignored; comment lines start with " +
               CommentMark();
    });
}

}  // namespace ql
