#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LaunchFakes.h"
#include "launch/ArgumentQuoting.h"
#include "launch/DriveMapping.h"

namespace ql::test {
namespace {

// Splits a command line as CommandLineToArgvW does: the program name ends at the first blank
// or tab outside quotes and knows no escapes; in later arguments 2n backslashes before a quote
// give n backslashes and the quote toggles quoting, 2n+1 give n backslashes and a literal quote,
// and backslashes before anything else stay as they are.
std::vector<std::u16string> SplitCommandLine(std::u16string_view line) {
    std::vector<std::u16string> args;
    std::size_t i = 0;
    std::u16string program;
    bool inQuotes = false;
    for (; i < line.size() && (inQuotes || (line[i] != u' ' && line[i] != u'\t')); ++i) {
        if (line[i] == u'"') {
            inQuotes = !inQuotes;
        } else {
            program += line[i];
        }
    }
    args.push_back(program);

    while (true) {
        while (i < line.size() && (line[i] == u' ' || line[i] == u'\t')) ++i;
        if (i == line.size()) break;
        std::u16string arg;
        inQuotes = false;
        while (i < line.size() && (inQuotes || (line[i] != u' ' && line[i] != u'\t'))) {
            std::size_t backslashes = 0;
            while (i < line.size() && line[i] == u'\\') {
                ++backslashes;
                ++i;
            }
            if (i < line.size() && line[i] == u'"') {
                arg.append(backslashes / 2, u'\\');
                if (backslashes % 2 == 1) {
                    arg += u'"';
                } else {
                    inQuotes = !inQuotes;
                }
                ++i;
            } else {
                arg.append(backslashes, u'\\');
                if (i < line.size() && (inQuotes || (line[i] != u' ' && line[i] != u'\t'))) {
                    arg += line[i++];
                }
            }
        }
        args.push_back(arg);
    }
    return args;
}

TEST(ArgumentQuotingTest, QuotesOnlyWhereNeededAndEscapesByTheStandardRules) {
    const struct {
        std::u16string_view argument;
        std::u16string_view quoted;
    } cases[] = {
        {u"D:\\Apps\\Tool", u"D:\\Apps\\Tool"},
        {u"D:\\Apps\\", u"D:\\Apps\\"},  // no quotes: backslashes stay single
        {u"", u"\"\""},
        {u"D:\\My Apps", u"\"D:\\My Apps\""},
        {u"D:\\My Apps\\", u"\"D:\\My Apps\\\\\""},  // doubled before the closing quote
        {u"a\tb", u"\"a\tb\""},
        {u"say \"hi\"", u"\"say \\\"hi\\\"\""},
        {u"a\\\"b", u"\"a\\\\\\\"b\""},    // a\"b: 2n+1 backslashes before the quote
        {u"D:\\a&b|c>d", u"D:\\a&b|c>d"},  // no command processor: nothing special
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.argument));
        EXPECT_EQ(QuoteArgument(c.argument), c.quoted);
    }
}

TEST(ArgumentQuotingTest, MapCommandLineGivesTheDirectoryBackAsOneArgument) {
    const std::u16string_view directories[] = {
        u"D:\\Apps\\Tool",
        u"D:\\My Apps\\Tool",
        u"D:\\My Apps\\",
        u"\\\\server\\share\\dir with blank\\\\",
        u"C:\\a\"b\\\"c",
        u"C:\\\"",
        u"\t leading and trailing \t",
        u"D:\\Tools & More | x ^ %PATH%",
        u"D:\\\u00DCbung\\\u4E2D\u6587 \u20AC",  // outside any ANSI code page
        u"\"",
        u"\\",
    };
    for (const std::u16string_view directory : directories) {
        SCOPED_TRACE(Narrow(directory));
        const std::vector<std::u16string> args = SplitCommandLine(MapDriveKCommandLine(directory));
        ASSERT_EQ(args.size(), 3u);
        EXPECT_EQ(args[0], u"subst.exe");
        EXPECT_EQ(args[1], u"k:");
        EXPECT_EQ(args[2], directory);
    }
    EXPECT_EQ(SplitCommandLine(kUnmapDriveKCommandLine), (std::vector<std::u16string>{u"subst.exe", u"k:", u"/d"}));
}

}  // namespace
}  // namespace ql::test
