#pragma once
// UTF-8 of a test's UTF-16 text: to write a menu in that form and to print what differs.

#include <codecvt>
#include <locale>
#include <string>
#include <string_view>

namespace ql::test {

inline std::string Utf8Of(std::u16string_view text) {
    std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t> utf8("(not UTF-16)");
    return utf8.to_bytes(text.data(), text.data() + text.size());
}

}  // namespace ql::test
