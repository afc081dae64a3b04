#pragma once
// The core's UTF-16 texts and Windows' wide texts are the same code units: convert by a
// checked cast, never through narrow strings.

#include <string>
#include <string_view>

namespace ql::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16 code units");

inline const wchar_t* AsWide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }

inline std::u16string_view AsUtf16(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

// A NUL-terminated copy, for calls that need one.
inline std::wstring ToWide(std::u16string_view text) {
    return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

}  // namespace ql::win32
