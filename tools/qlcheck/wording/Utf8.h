#pragma once
// UTF-8 <-> UTF-16 for the tool's command line and output. Ill-formed input (a lone
// surrogate, a broken UTF-8 sequence) becomes U+FFFD instead of failing.

#include <string>
#include <string_view>

namespace ql {

std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

// A POSIX file name, which may be any bytes, and back: a byte that is no part of well-formed
// UTF-8 stands for itself as a lone surrogate U+DC80..U+DCFF, so every name comes back as it
// was. ToUtf8 shows such a byte as U+FFFD.
std::u16string FromFileName(std::string_view name);
std::string ToFileName(std::u16string_view name);

}  // namespace ql
