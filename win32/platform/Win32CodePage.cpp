/*
 * Turns one or two bytes of a code page into a single UTF-16 unit through Windows; Single and Pair
 * both go through Decode.
 */
#include "win32/platform/Win32CodePage.h"

namespace ql::win32 {

namespace {

// One character from count bytes; kReplacementCharacter where the code page has none.
char16_t Decode(UINT codePage, const char* bytes, int count) {
    wchar_t character = 0;
    // The output has room for one unit, so a sequence that is invalid or needs two fails here and
    // becomes the replacement character.
    if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, count, &character, 1) != 1) {
        return kReplacementCharacter;
    }
    return static_cast<char16_t>(character);
}

}  // namespace

char16_t Win32CodePage::Single(std::uint8_t byte) const {
    const char bytes[] = {static_cast<char>(byte)};
    return Decode(codePage_, bytes, 1);
}

bool Win32CodePage::IsLeadByte(std::uint8_t byte) const { return IsDBCSLeadByteEx(codePage_, byte) != FALSE; }

char16_t Win32CodePage::Pair(std::uint8_t lead, std::uint8_t trail) const {
    const char bytes[] = {static_cast<char>(lead), static_cast<char>(trail)};
    return Decode(codePage_, bytes, 2);
}

}  // namespace ql::win32
