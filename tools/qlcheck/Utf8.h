#pragma once
// UTF-8 <-> UTF-16 for the tool's command line and output. Ill-formed input (a lone
// surrogate, a broken UTF-8 sequence) becomes U+FFFD instead of failing.

#include <string>
#include <string_view>

namespace ql {

std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

}  // namespace ql
