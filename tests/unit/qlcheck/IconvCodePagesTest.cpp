#include <gtest/gtest.h>

#include <cstdio>

#include "tools/qlcheck/posix/IconvCodePages.h"

namespace ql::testing {
namespace {

// What Windows' MultiByteToWideChar reads for single bytes, from its published tables: the
// bytes a code page leaves undefined, those it gives private-use characters, and ordinary
// letters of the code pages whose iconv conversion holds a letter back for a combining mark.
TEST(IconvCodePages, SingleBytesReadAsOnWindows) {
    struct Case {
        std::uint32_t codePage;
        std::uint8_t byte;
        char16_t expected;
    };
    const Case cases[] = {
        // Undefined in 0x80 to 0x9F: the control character of the same number.
        {1250, 0x81, u'\u0081'},
        {1250, 0x98, u'\u0098'},
        {1251, 0x98, u'\u0098'},
        {1253, 0x81, u'\u0081'},
        {1253, 0x9F, u'\u009F'},
        {1254, 0x9E, u'\u009E'},
        {1255, 0x8A, u'\u008A'},
        {1257, 0x83, u'\u0083'},
        {1258, 0x8A, u'\u008A'},
        {874, 0x90, u'\u0090'},
        {932, 0x80, u'\u0080'},
        {949, 0x80, u'\u0080'},
        // Private use.
        {1253, 0xAA, u'\uF8F9'},
        {1253, 0xD2, u'\uF8FA'},
        {1253, 0xFF, u'\uF8FB'},
        {1255, 0xD9, u'\uF88D'},
        {1255, 0xFF, u'\uF896'},
        {1257, 0xA1, u'\uF8FC'},
        {1257, 0xA5, u'\uF8FD'},
        {874, 0xDB, u'\uF8C1'},
        {874, 0xFF, u'\uF8C8'},
        {932, 0xA0, u'\uF8F0'},
        {932, 0xFF, u'\uF8F3'},
        {936, 0xFF, u'\uF8F5'},
        {949, 0xFF, u'\uF8F7'},
        {950, 0xFF, u'\uF8F8'},
        // Added to 1255 after iconv's table was made.
        {1255, 0xCA, u'\u05BA'},
        // Defined bytes keep iconv's character.
        {1251, 0xCC, u'\u041C'},
        {1253, 0xC1, u'\u0391'},
        {936, 0x80, u'\u20AC'},
        // Letters that can take a combining mark are read on their own.
        {1255, 0xE0, u'\u05D0'},
        {1258, 0xC3, u'\u0102'},
        {1258, 0xE0, u'\u00E0'},
    };
    IconvCodePages codePages;
    for (const Case& c : cases) {
        char name[32];
        std::snprintf(name, sizeof name, "%u 0x%02X", static_cast<unsigned>(c.codePage), c.byte);
        SCOPED_TRACE(name);
        const CodePage* codePage = codePages.Find(c.codePage);
        ASSERT_NE(codePage, nullptr);
        ASSERT_FALSE(codePage->IsLeadByte(c.byte));
        EXPECT_EQ(static_cast<unsigned>(codePage->Single(c.byte)), static_cast<unsigned>(c.expected));
    }
}

}  // namespace
}  // namespace ql::testing
