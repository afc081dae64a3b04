#pragma once
// Small pieces of the texts qlcheck writes for people.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/LaunchEntry.h"
#include "config/MenuOptions.h"
#include "config/TextField.h"
#include "tools/qlcheck/wording/Utf8.h"

namespace ql {

// Entries are counted from 1 for people: entry index 0 is "entry 1", the first button.
inline std::string EntryName(std::int32_t entryIndex) { return "entry " + std::to_string(entryIndex + 1); }

// Text from the file is quoted up to this many characters, so that a report stays small
// whatever the file holds. Every value a text field takes is quoted whole.
inline constexpr std::size_t kExcerptLength = TextField::kCapacity;
inline constexpr std::string_view kCutMark = "\xE2\x80\xA6";  // U+2026, the horizontal ellipsis

// The text as UTF-8; longer than kExcerptLength, its start and the cut mark.
inline std::string Excerpt(std::u16string_view text) {
    if (text.size() <= kExcerptLength) return ToUtf8(text);
    std::u16string_view start = text.substr(0, kExcerptLength);
    const char16_t last = start.back();
    if (last >= 0xD800 && last <= 0xDBFF) start.remove_suffix(1);  // no half of a surrogate pair
    return ToUtf8(start) + std::string(kCutMark);
}

// A value from the file in double quotes, as UTF-8.
inline std::string Quote(std::u16string_view value) { return "\"" + Excerpt(value) + "\""; }

inline std::string LineName(std::uint64_t line) { return "line " + std::to_string(line); }

// A screen mode or picture size as an option writes it, such as "1024x768".
inline constexpr char kModeSeparator = 'x';
inline std::string ModeName(std::int32_t width, std::int32_t height) {
    return std::to_string(width) + kModeSeparator + std::to_string(height);
}

// Counts as a sentence says them, up to ten: "eight", and the place of the last: "eighth".
inline constexpr std::array<std::string_view, 11> kCountWords = {"no",  "one",   "two",   "three", "four", "five",
                                                                 "six", "seven", "eight", "nine",  "ten"};
inline constexpr std::array<std::string_view, 11> kOrdinalWords = {
    "", "first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth", "tenth"};
static_assert(kEntryCount < static_cast<int>(kCountWords.size()), "the entries are counted in words");
inline constexpr std::string_view kEntryCountWord = kCountWords[kEntryCount];      // "eight"
inline constexpr std::string_view kLastEntryOrdinal = kOrdinalWords[kEntryCount];  // "eighth"

// An option's name, such as "-r", for a message.
inline std::string OptionName(OptionId id) { return ToUtf8(MenuOptionFor(id).name); }

// The block markers and the comment mark, for a message.
inline std::string StartMarker() { return ToUtf8(kBlockStart); }
inline std::string EndMarker() { return ToUtf8(kBlockEnd); }
inline std::string CommentMark() { return ToUtf8(std::u16string_view(&kCommentMark, 1)); }

}  // namespace ql
