#pragma once
// Taking the configuration file's path from the command tail (option -f).

#include <string_view>

#include "config/TextField.h"

namespace ql {

inline constexpr std::u16string_view kFileOption = u"-f";  // names the configuration file

enum class ConfigPathRule {
    Quoted,    // -f with a quoted value: the text between the quotes
    Unquoted,  // -f without one: everything behind -f, unchanged
    NoOption,  // no -f at all
    TooLong,   // the unquoted path would not fit a text field; it is ignored, never cut
};

// Fills configPath by the -f rules and says which rule applied. configPath is empty unless
// the rule is Quoted or Unquoted.
ConfigPathRule TakeConfigPath(std::u16string_view commandTail, TextField& configPath) noexcept;

// The path -f "quotedText" gives: the text without blanks at its ends (Quoted), or TooLong
// and an empty configPath when the value with its quotes would not fit a text field.
ConfigPathRule QuotedConfigPath(std::u16string_view quotedText, TextField& configPath) noexcept;

// The path the command tail names by the same rules, whole: also one too long for the launcher
// to take, which then reads no file. Empty without -f.
std::u16string_view NamedConfigPath(std::u16string_view commandTail) noexcept;

}  // namespace ql
