#pragma once
// The menu file's format, described once: its options, block markers and comment mark. The
// reader, qlcheck's warnings and the option list qlcheck prints all work from this table.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/LaunchEntry.h"

namespace ql {

enum class OptionId {
    Caption,
    CloseText,
    CloseImage,
    Background,
    ScreenMode,
    Banner,
    MapDirectory,
    Program,
    ButtonImage,
    Title
};

// Where the reader looks for an option.
enum class OptionScope {
    AnyLine,      // every examined line
    InsideBlock,  // only between [Default] and [DefaultEnd]
};

// How the text between the quotes is read; a Colour or ScreenMode text can be invalid for
// the reasons ValueFault lists.
enum class ValueRule {
    Text,        // taken as it is
    Colour,      // ReadColourValue
    ScreenMode,  // ReadScreenModeValue
};

struct MenuOption {
    OptionId id;
    std::u16string_view name;  // "-" and a lowercase letter; case-sensitive
    OptionScope scope;
    ValueRule rule;
    const char* valueForm;  // the shape of a Colour or ScreenMode value, for people; else null
    const char* subject;    // what the value is for, in the words of a warning
};

// In the order the reader takes a line: the AnyLine options, the block markers, then the
// InsideBlock options.
inline constexpr std::array<MenuOption, 10> kMenuOptions = {{
    {OptionId::Caption, u"-c", OptionScope::AnyLine, ValueRule::Text, nullptr, "the caption"},
    {OptionId::CloseText, u"-q", OptionScope::AnyLine, ValueRule::Text, nullptr, "the Close text"},
    {OptionId::CloseImage, u"-x", OptionScope::AnyLine, ValueRule::Text, nullptr, "the Close image"},
    {OptionId::Background, u"-k", OptionScope::AnyLine, ValueRule::Colour, "red:green:blue", "the background colour"},
    {OptionId::ScreenMode, u"-r", OptionScope::AnyLine, ValueRule::ScreenMode, "width:height", "the screen mode"},
    {OptionId::Banner, u"-h", OptionScope::AnyLine, ValueRule::Text, nullptr, "the banner image"},
    {OptionId::MapDirectory, u"-m", OptionScope::InsideBlock, ValueRule::Text, nullptr, "the K: directory"},
    {OptionId::Program, u"-e", OptionScope::InsideBlock, ValueRule::Text, nullptr, "the program"},
    {OptionId::ButtonImage, u"-b", OptionScope::InsideBlock, ValueRule::Text, nullptr, "the button image"},
    {OptionId::Title, u"-t", OptionScope::InsideBlock, ValueRule::Text, nullptr, "the title"},
}};

// The option of this id.
constexpr const MenuOption& MenuOptionFor(OptionId id) { return kMenuOptions[static_cast<std::size_t>(id)]; }

// The option with this name; null for any other text.
const MenuOption* FindMenuOption(std::u16string_view name) noexcept;

// The names of one scope's options, blank-separated: "-c -q -x -k -r -h".
std::string OptionNames(OptionScope scope);

inline constexpr std::u16string_view kBlockStart = u"[Default]";
inline constexpr std::u16string_view kBlockEnd = u"[DefaultEnd]";
inline constexpr char16_t kCommentMark = u'!';

// Every block end moves on to the next entry, except from the last: blocks after the eighth
// fall on the last entry again.
inline constexpr std::int32_t kLastEntry = kEntryCount - 1;
constexpr std::int32_t EntryAfterBlockEnd(std::int32_t entryIndex) {
    return entryIndex < kLastEntry ? entryIndex + 1 : entryIndex;
}

}  // namespace ql
