/*
 * Supplies the character for a single byte that iconv leaves undefined. Bytes 0x80 to 0x9F map to
 * themselves in every code page, the rest are looked up in a small table, and a byte found in
 * neither becomes the replacement character.
 */
#include "tools/qlcheck/posix/WindowsUndefinedBytes.h"

#include <algorithm>
#include <iterator>

#include "seams/CodePage.h"

namespace ql {

namespace {

struct WindowsOnlyByte {
    std::uint32_t codePage;
    std::uint8_t byte;
    char16_t character;
};

// The bytes outside 0x80 to 0x9F that Windows' tables (bestfit*.txt, MBTABLE) give a character
// and glibc's iconv does not.
constexpr WindowsOnlyByte kWindowsOnlyBytes[] = {
    {874, 0xDB, u'\uF8C1'},  {874, 0xDC, u'\uF8C2'},  {874, 0xDD, u'\uF8C3'},  {874, 0xDE, u'\uF8C4'},
    {874, 0xFC, u'\uF8C5'},  {874, 0xFD, u'\uF8C6'},  {874, 0xFE, u'\uF8C7'},  {874, 0xFF, u'\uF8C8'},
    {932, 0xA0, u'\uF8F0'},  {932, 0xFD, u'\uF8F1'},  {932, 0xFE, u'\uF8F2'},  {932, 0xFF, u'\uF8F3'},
    {936, 0xFF, u'\uF8F5'},  {949, 0xFF, u'\uF8F7'},  {950, 0xFF, u'\uF8F8'},  {1253, 0xAA, u'\uF8F9'},
    {1253, 0xD2, u'\uF8FA'}, {1253, 0xFF, u'\uF8FB'}, {1255, 0xCA, u'\u05BA'}, {1255, 0xD9, u'\uF88D'},
    {1255, 0xDA, u'\uF88E'}, {1255, 0xDB, u'\uF88F'}, {1255, 0xDC, u'\uF890'}, {1255, 0xDD, u'\uF891'},
    {1255, 0xDE, u'\uF892'}, {1255, 0xDF, u'\uF893'}, {1255, 0xFB, u'\uF894'}, {1255, 0xFC, u'\uF895'},
    {1255, 0xFF, u'\uF896'}, {1257, 0xA1, u'\uF8FC'}, {1257, 0xA5, u'\uF8FD'},
};

}  // namespace

char16_t WindowsUndefinedByte(std::uint32_t codePage, std::uint8_t byte) {
    // Needs no table row: 0x81 gives U+0081 whatever the code page.
    if (byte >= 0x80 && byte <= 0x9F) return static_cast<char16_t>(byte);
    const auto* const end = std::end(kWindowsOnlyBytes);
    // Code page and byte must both match, since a byte recurs across code pages: 0xFF gives U+F8C8
    // in 874 but U+F8F3 in 932.
    const auto* const found = std::find_if(std::begin(kWindowsOnlyBytes), end, [&](const WindowsOnlyByte& known) {
        return known.codePage == codePage && known.byte == byte;
    });
    return found != end ? found->character : kReplacementCharacter;
}

}  // namespace ql
