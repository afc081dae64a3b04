#include "config/DecimalText.h"

#include <array>
#include <charconv>

namespace ql {

std::u16string DecimalText(std::int64_t number) {
    // std::to_chars rather than std::to_string: no narrow std::string, whose out-of-line
    // members the library links in as a whole. 20 characters hold any int64 with its sign.
    std::array<char, 20> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    return std::u16string(digits.data(), end);
}

}  // namespace ql
