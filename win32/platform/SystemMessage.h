#pragma once
// The system's words for an error number, as a person will read them.

#include <windows.h>

#include <string>
#include <string_view>

#include "win32/framework/Handle.h"
#include "win32/platform/WideText.h"

namespace ql::win32 {

// The system's words for an error number, without the line end FormatMessage puts behind
// them; empty when the system has none for it.
inline std::u16string SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const CLocalMemory owned(length != 0 ? text : nullptr);
    while (length != 0 && (text[length - 1] == L'\n' || text[length - 1] == L'\r' || text[length - 1] == L' '))
        --length;
    return std::u16string(AsUtf16(std::wstring_view(text, length)));
}

}  // namespace ql::win32
