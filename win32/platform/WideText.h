#pragma once
// The core's UTF-16 texts and Windows' wide texts are the same code units: convert by a
// checked cast, never through narrow strings.
//
// Copies are kept in std::u16string, never std::wstring: the library builds std::wstring's
// members once, out of line, and a static link then takes all of them along (some 35 KB),
// while std::u16string's members are made from the headers, only those that are called.

#include <string>
#include <string_view>

namespace ql::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16 code units");

inline const wchar_t* AsWide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
inline wchar_t* AsWide(char16_t* text) { return reinterpret_cast<wchar_t*>(text); }

inline std::u16string_view AsUtf16(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

// A NUL-terminated copy of a text, handed to the wide calls of Windows.
class WideCopy {
public:
    explicit WideCopy(std::u16string_view text) : text_(text) {}
    const wchar_t* c_str() const { return AsWide(text_.c_str()); }
    wchar_t* data() { return AsWide(text_.data()); }  // for calls that may write into it

private:
    std::u16string text_;
};

}  // namespace ql::win32
