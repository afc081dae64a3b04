#include <gtest/gtest.h>

#include <ostream>

#include "app/CommandTail.h"

namespace {

struct TailCase {
    std::u16string_view commandLine;
    std::u16string_view tail;
};

// Readable test names: the command line, with codes below U+0020 as \xNN.
void PrintTo(const TailCase& c, std::ostream* out) {
    if (c.commandLine.empty()) *out << "(empty)";
    for (const char16_t unit : c.commandLine) {
        if (unit < 0x20) {
            *out << "\\x" << std::hex << static_cast<int>(unit) << std::dec;
        } else {
            *out << static_cast<char>(unit);
        }
    }
}

class CommandTailTest : public ::testing::TestWithParam<TailCase> {};

TEST_P(CommandTailTest, CutsTheProgramNameAndTheSeparatorsBehindIt) {
    EXPECT_TRUE(ql::CommandTailOf(GetParam().commandLine) == GetParam().tail);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandTailTest,
    ::testing::Values(TailCase{u"QLauncher.exe -f menu.txt", u"-f menu.txt"},
                      // A quoted name with blanks is skipped whole, with all blanks after it.
                      TailCase{u"\"C:\\Program Files\\QL\\QLauncher.exe\"   -f \"C:\\m.txt\"", u"-f \"C:\\m.txt\""},
                      // Text after the closing quote still belongs to the name, up to the next blank.
                      TailCase{u"\"C:\\a b\\q.exe\"x -f y", u"-f y"}, TailCase{u"q\"a b\"c d", u"d"},
                      // Tabs and other codes up to U+0020 separate like blanks.
                      TailCase{u"q.exe\t \x01\x1f-f", u"-f"}, TailCase{u"q.exe\x01-f", u"-f"},
                      TailCase{u"QLauncher.exe", u""}, TailCase{u"QLauncher.exe   ", u""}, TailCase{u"", u""},
                      // An opening quote that never closes makes the whole line the name.
                      TailCase{u"\"C:\\a b\\q.exe -f x", u""},
                      // Nothing inside the tail changes: quotes and inner or trailing blanks stay.
                      TailCase{u"q.exe -f \"a  b\"  -x ", u"-f \"a  b\"  -x "}));

}  // namespace
