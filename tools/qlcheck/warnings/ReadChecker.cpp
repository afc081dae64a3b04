#include "tools/qlcheck/warnings/ReadChecker.h"

#include <new>
#include <string>
#include <utility>

#include "config/LineReader.h"
#include "config/MenuOptions.h"
#include "config/QuotedOption.h"
#include "config/TextEncoding.h"
#include "config/WhiteSpace.h"
#include "tools/qlcheck/text/CompiledText.h"
#include "tools/qlcheck/text/Wording.h"
#include "tools/qlcheck/warnings/EncodingWarnings.h"
#include "tools/qlcheck/warnings/InvalidValue.h"

namespace ql {

namespace {

// "a byte 0x1A (Ctrl+Z)": a control character's key is the letter of its number.
struct EndOfFileByteText {
    template <class Out>
    static constexpr void Write(Out& out) {
        out << "a byte " << HexByte{kEndOfFileByte} << " (Ctrl+" << static_cast<char>('@' + kEndOfFileByte) << ")";
    }
};
constexpr auto kEndOfFileByteName = CompiledText<EndOfFileByteText>();

struct NextBlocksEntryText {
    template <class Out>
    static constexpr void Write(Out& out) {
        out << ", the entry whose block comes next (or the last entry after the " << kLastEntryOrdinal << " block)";
    }
};
constexpr auto kNextBlocksEntry = CompiledText<NextBlocksEntryText>();

struct BlockAfterTheLastText {
    template <class Out>
    static constexpr void Write(Out& out) {
        out << "a block after the " << kLastEntryOrdinal << ": it falls on ";
    }
};
constexpr auto kBlockAfterTheLast = CompiledText<BlockAfterTheLastText>();

constexpr bool IsAsciiAlphanumeric(char16_t c) noexcept {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The two-character option name at position is the start of a longer word, such as -color.
bool StartsLongerWord(std::u16string_view line, std::size_t position) noexcept {
    return position + 2 < line.size() && IsAsciiAlphanumeric(line[position + 2]);
}

// What an option's value is for, in the words of a warning.
const char* OptionSubject(OptionId id) { return MenuOptionFor(id).subject; }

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

void ReadChecker::OnConfigPath(ConfigPathRule rule, std::u16string_view) { facts_.pathRule = rule; }

template <typename Check>
void ReadChecker::Guarded(std::uint64_t line, Check&& check) {
    try {
        check();
    } catch (const std::bad_alloc&) {
        if (checksCutShort_++ == 0) uncheckedLine_ = line;
        examinedLinePending_ = false;
    }
}

void ReadChecker::OnEncoding(const EncodingDecision& encoding) { facts_.encoding = encoding; }

void ReadChecker::OnLine(const LineEvent& line) {
    Guarded(line.raw.number, [&] {
        FinishExaminedLine();
        if (line.raw.number == 1 && !line.raw.continuesPhysicalLine) CheckFileStart(line);
        CheckLineEnds(line);
        if (line.raw.doubtfulBytes) WarnDoubtfulLine(warnings_, facts_.encoding, line.raw.number);
        if (line.kind != LineKind::Examined) return;

        line_ = line.trimmed;
        lineNumber_ = line.raw.number;
        shape_.Analyse(line_);
        examinedLinePending_ = true;
        lineNoticed_ = false;
        CheckMarkerLookalike();
        CheckOptionLikeWords();
    });
}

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
            return std::string("a CR that does not end the line: lines end only at LF (or CR LF), so text joined by "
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
        const bool longer = StartsLongerWord(line_, position);
        // A known name is the reader's business where it first occurs; elsewhere a longer word
        // such as -color is only a word.
        if (known && (!longer || shape_.FirstOccurrence(position))) return;
        lineNoticed_ = true;
        warnings_.Add(lineNumber_, "unknown-option", [&] {
            std::string message = Quote(shape_.WordAround(position)) +
                                  " is no option of the launcher and is ignored (options: " +
                                  OptionNames(OptionScope::AnyLine) + ", and " + OptionNames(OptionScope::InsideBlock) +
                                  " inside a block; names are case-sensitive)";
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
        return "this line holds no option and no block marker and is ignored; comment lines start with " + CommentMark();
    });
}

// An option name the reader found where a person would not read an option: inside a quoted
// value, inside a word, or at the start of a longer word.
bool ReadChecker::Misplaced(std::size_t position) const noexcept {
    return shape_.InsideQuotes(position) || !shape_.AtWordStart(position) || StartsLongerWord(line_, position);
}

void ReadChecker::OnOption(const OptionEvent& option) {
    Guarded(option.lineNumber, [&] { CheckOption(option); });
}

void ReadChecker::CheckOption(const OptionEvent& option) {
    const bool used = option.outcome == OptionOutcome::Taken || option.outcome == OptionOutcome::EmptyValue ||
                      option.outcome == OptionOutcome::InvalidValue || option.outcome == OptionOutcome::TooLong;
    if (Misplaced(option.position)) {
        // Only an occurrence the reader made use of matters; the others change nothing.
        if (!used) return;
        lineNoticed_ = true;
        WarnMisplaced(option);
        if (option.outcome == OptionOutcome::Taken) RememberTaken(option);
        return;
    }
    lineNoticed_ = true;
    switch (option.outcome) {
        case OptionOutcome::Taken:
            RememberTaken(option);
            break;
        case OptionOutcome::AlreadySet:
            WarnAlreadySet(option);
            break;
        case OptionOutcome::OutsideBlock:
            warnings_.Add(option.lineNumber, "outside-block", [&] {
                return ToUtf8(option.option) + " stands outside a block and is ignored: " + OptionSubject(option.id) +
                       " of an entry is read only between " + StartMarker() + " and " + EndMarker();
            });
            break;
        default:
            WarnIgnoredValue(option);
    }
}

void ReadChecker::WarnMisplaced(const OptionEvent& option) {
    warnings_.Add(option.lineNumber, "option-in-word", [&] {
        const std::string name = ToUtf8(option.option);
        std::string message = shape_.InsideQuotes(option.position)
                                  ? "the launcher finds " + name + " inside the value " +
                                        Excerpt(shape_.QuotedValueAround(option.position))
                                  : "the launcher finds " + name + " inside the word " +
                                        Quote(shape_.WordAround(option.position));
        message += " (the first " + name + " on a line counts, wherever it stands)";
        switch (option.outcome) {
            case OptionOutcome::Taken:
                return message + " and takes " + Quote(option.value) + " as " + OptionSubject(option.id);
            case OptionOutcome::EmptyValue:
                return message + "; the value it finds there is empty";
            case OptionOutcome::InvalidValue:
                return message + "; the value it finds there, " + Quote(option.value) + ", is not valid";
            default:
                return message + "; the value it finds there is too long and ignored";
        }
    });
}

void ReadChecker::WarnIgnoredValue(const OptionEvent& option) {
    const std::string name = ToUtf8(option.option);
    switch (option.outcome) {
        case OptionOutcome::EmptyValue:
            warnings_.Add(option.lineNumber, "empty-value", [&] {
                return name + " has an empty value, which changes nothing";
            });
            break;
        case OptionOutcome::NoQuotedValue:
            warnings_.Add(option.lineNumber, "no-quoted-value", [&] {
                return name + " is not followed by a value in double quotes and is ignored";
            });
            break;
        case OptionOutcome::TooLong:
            warnings_.Add(option.lineNumber, "value-too-long", [&] {
                return "the value of " + name + " has " + std::to_string(option.value.size()) +
                       " characters between its quotes; the launcher takes at most " +
                       std::to_string(kMaxQuotedValueLength) + " and ignores this value";
            });
            break;
        case OptionOutcome::InvalidValue:
            if (MenuOptionFor(option.id).rule == ValueRule::Colour) {
                warnings_.Add(option.lineNumber, "invalid-colour", [&] {
                    return Quote(option.value) + " is no colour and is ignored: " + WhyColourIsInvalid(option.value);
                });
            } else {
                warnings_.Add(option.lineNumber, "invalid-mode", [&] {
                    return Quote(option.value) + " is no screen mode and is ignored: " + WhyModeIsInvalid(option.value);
                });
            }
            break;
        default:
            break;
    }
}

void ReadChecker::WarnAlreadySet(const OptionEvent& option) {
    const auto inForce = [&]() -> const TakenValue& {
        EntryFacts& entry = facts_.entries[static_cast<std::size_t>(option.entryIndex)];
        switch (option.id) {
            case OptionId::Background: return facts_.background;
            case OptionId::MapDirectory: return entry.mapDirectory;
            case OptionId::Program: return entry.program;
            case OptionId::ButtonImage: return entry.image;
            default: return entry.title;
        }
    };
    warnings_.Add(option.lineNumber, "already-set", [&] {
        const TakenValue& current = inForce();
        const std::string owner = MenuOptionFor(option.id).scope == OptionScope::AnyLine ? std::string("the window")
                                                                                          : EntryName(option.entryIndex);
        std::string message = ToUtf8(option.option);
        if (!option.value.empty()) message += " " + Quote(option.value);
        message += " is ignored: " + owner + " already has " + OptionSubject(option.id);
        if (current.taken()) message += " " + Quote(current.value) + " from " + LineName(current.line);
        return message + " (the first value counts)";
    });
}

void ReadChecker::RememberTaken(const OptionEvent& option) {
    // Assigned in place: the strings keep their room from one value to the next.
    const auto remember = [&](TakenValue& taken) {
        taken.value.assign(option.value);
        taken.line = option.lineNumber;
    };
    const auto rememberImage = [&](TakenValue& last, std::vector<TakenValue>& distinct) {
        remember(last);
        for (const TakenValue& known : distinct) {
            if (known.value == option.value) return;
        }
        if (distinct.size() < ReadFacts::kImagePathLimit) distinct.push_back(last);
    };
    EntryFacts& entry = facts_.entries[static_cast<std::size_t>(option.entryIndex)];
    switch (option.id) {
        case OptionId::Caption: remember(facts_.caption); break;
        case OptionId::CloseText: remember(facts_.closeText); break;
        case OptionId::CloseImage: rememberImage(facts_.closeImage, facts_.closeImages); break;
        case OptionId::Banner: rememberImage(facts_.bannerImage, facts_.bannerImages); break;
        case OptionId::Background: remember(facts_.background); break;
        case OptionId::MapDirectory: remember(entry.mapDirectory); break;
        case OptionId::Program: remember(entry.program); break;
        case OptionId::ButtonImage: remember(entry.image); break;
        case OptionId::Title: remember(entry.title); break;
        case OptionId::ScreenMode:
            entry.modeLine = option.lineNumber;
            if (!blockOpen_) {
                warnings_.Add(option.lineNumber, "mode-outside-block", [&] {
                    return OptionName(OptionId::ScreenMode) + " " + Quote(option.value) +
                           " stands outside a block: it sets the screen mode of " + EntryName(option.entryIndex) +
                           kNextBlocksEntry.c_str();
                });
            }
            break;
    }
}

void ReadChecker::OnMarker(const MarkerEvent& marker) {
    Guarded(marker.lineNumber, [&] { CheckMarker(marker); });
}

void ReadChecker::CheckMarker(const MarkerEvent& marker) {
    lineNoticed_ = true;
    const std::string entry = EntryName(marker.entryIndex);
    if (marker.kind == MarkerKind::BlockStart) {
        if (blockOpen_) {
            warnings_.Add(marker.lineNumber, "block-reopened", [&] {
                return StartMarker() + " inside the block opened at " + LineName(blockLine_) +
                       ": that block goes on, still filling " + entry + "; is a " + EndMarker() + " missing?";
            });
        } else if (marker.entryIndex == kLastEntry && lastEntryClosed_) {
            warnings_.Add(marker.lineNumber, "extra-block", [&] {
                const std::string last = EntryName(kLastEntry);
                return kBlockAfterTheLast.c_str() + last +
                       " again, fills only its empty fields, replaces its title and screen mode, and its " +
                       EndMarker() + " empties the program arguments of " + last;
            });
        }
        EntryFacts& facts = facts_.entries[static_cast<std::size_t>(marker.entryIndex)];
        if (facts.blockLine == 0) facts.blockLine = marker.lineNumber;
        blockOpen_ = true;
        blockLine_ = marker.lineNumber;
        return;
    }
    if (!blockOpen_) {
        warnings_.Add(marker.lineNumber, "stray-block-end", [&] {
            if (marker.entryIndex == kLastEntry) {
                return EndMarker() + " without " + StartMarker() + ": it cuts the program of " + entry +
                       " once more, which empties its arguments";
            }
            return EndMarker() + " without " + StartMarker() + ": it still moves on to the next entry, so " + entry +
                   " stays empty and the next block fills " + EntryName(EntryAfterBlockEnd(marker.entryIndex));
        });
    }
    if (marker.entryIndex == kLastEntry) lastEntryClosed_ = true;
    blockOpen_ = false;
}

void ReadChecker::OnReadEnd(const ReadEndEvent& end) {
    Guarded(end.lastLineNumber, [&] { FinishExaminedLine(); });
    Guarded(end.lastLineNumber, [&] { WarnOfReadEnd(end); });
    if (checksCutShort_ != 0) {
        // The first such line is named; the reading itself went on, so the records are whole.
        std::string message = "qlcheck ran short of memory while checking ";
        message += uncheckedLine_ == 0 ? "the file" : "this line";
        if (checksCutShort_ > 1) message += " (and " + std::to_string(checksCutShort_ - 1) + " times later)";
        message += ": what it would have said of it may be missing; the entries shown are read from the whole file";
        warnings_.AddPastLimit(uncheckedLine_, "out-of-memory", std::move(message));
    }
}

void ReadChecker::WarnOfReadEnd(const ReadEndEvent& end) {
    const bool cutForMemory = end.reason == ReadEnd::OutOfMemory;
    if (end.insideBlock) {
        warnings_.Add(blockLine_, "block-open", [&] {
            const std::string effect =
                "its program text keeps its arguments, so the launcher looks for and starts the whole text as the "
                "program";
            if (cutForMemory) {
                const std::string cut = LineName(end.cutLineNumber) + ", which did not fit in memory";
                return "the block opened here is still open where the reading stopped, at " + cut +
                       ": whether the file closes it was not read; a launcher that stops there as well leaves it "
                       "open: " +
                       effect;
            }
            return "the block opened here is never closed with " + EndMarker() + ": " + effect;
        });
    }
    if (end.reason == ReadEnd::ReadError) {
        facts_.nothingRead = end.lastLineNumber == 0;
        WarnReadError(warnings_, end);
    } else if (cutForMemory) {
        warnings_.AddPastLimit(end.cutLineNumber, "out-of-memory",
                               "this line does not fit in memory: the reading stopped here, and nothing from here on "
                               "was checked (a launcher short of memory stops here as well and shows only the lines "
                               "before it)");
    } else if (end.reason == ReadEnd::EndOfFileMarker) {
        if (end.lastLineNumber == 0) {
            warnings_.Add(1, "eof-byte", [&] {
                return "the file starts with " + std::string(kEndOfFileByteName.c_str()) +
                       ", which ends the file for the launcher: nothing of it is read";
            });
        } else {
            warnings_.Add(end.lastLineNumber, "eof-byte", [&] {
                return LineName(end.lastLineNumber) + " is followed by " + kEndOfFileByteName.c_str() +
                       ", which ends the file for the launcher: nothing behind it is read";
            });
        }
    } else if (end.reason == ReadEnd::NulLine && !utf16_) {
        if (end.lastLineNumber == 0) {
            utf16_ = true;
            WarnUnmarkedUtf16(warnings_, false);
        } else if (end.cutLineNumber == end.lastLineNumber) {
            // The line goes on behind a piece a NUL cut short, and its next piece starts with a NUL.
            warnings_.Add(end.cutLineNumber, "nul-piece", [&] {
                return "a NUL byte at the start of a " + std::to_string(LineReader::kPieceSize) +
                       "-character piece of this line ends the reading: nothing from there on is read";
            });
        } else {
            warnings_.Add(end.lastLineNumber, "nul-line", [&] {
                return "a line that starts with a NUL byte follows " + LineName(end.lastLineNumber) +
                       " and ends the reading: nothing from there on is read";
            });
        }
    } else if (end.reason == ReadEnd::EndOfData && end.lastLineNumber == 0) {
        warnings_.Add(0, "empty-file",
                      [] { return std::string("the file is empty: the launcher shows its window without entries"); });
    }
}

}  // namespace ql
