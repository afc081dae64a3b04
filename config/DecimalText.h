#pragma once
// A number's decimal digits, for the lines the launcher writes to the debug output.

#include <cstdint>
#include <string>

namespace ql {

std::u16string DecimalText(std::int64_t number);

}  // namespace ql
