#pragma once
// Why the reader turned down a colour (-k) or screen mode (-r) value, in words.

#include <string>
#include <string_view>

namespace ql {

// For a text that ReadColourValue rejects: such as "256 is out of range (0 to 255)".
std::string WhyColourIsInvalid(std::u16string_view text);

// For a text that ReadScreenModeValue rejects: such as "square: the launcher takes only modes
// wider than high".
std::string WhyModeIsInvalid(std::u16string_view text);

}  // namespace ql
