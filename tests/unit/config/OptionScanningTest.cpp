/*
 * Follows an option's value from the menu line to the form it is kept in. The line is indexed, the
 * option's first occurrence looked up, and the scan returns the first quoted pair from there with
 * a status; QuotedContent then takes off the quotes and outer spaces. The last tests turn such
 * text into a program path with its arguments, a colour or a screen mode.
 */
#include <gtest/gtest.h>

#include "Printers.h"

#include <string>

#include "config/NumberText.h"
#include "config/OptionIndex.h"
#include "config/ProgramArgs.h"
#include "config/QuotedOption.h"

namespace ql {
namespace {

// The reader's way to an option's value: the name's first occurrence from the line's index,
// then the first complete quoted value from there on.
QuotedOptionScan ScanAsTheReaderDoes(std::u16string_view option, std::u16string_view line) {
    OptionIndex index;
    index.Index(line);
    // A name that is not on the line comes back as npos, as from find, and goes into the scan
    // unchecked; the "no option here" case expects not found from that.
    return ScanQuotedValue(line, index.FirstOccurrence(option));
}

struct FindCase {
    std::u16string text;
    bool found;
    std::u16string quoted;   // the quoted value the scan finds, quotes included
    std::u16string content;  // what the reader keeps of it
};

// Quotes count only from the name onwards, so "before" in front of -c is no value. In the my-cat
// line the first -c lies inside the path: the next quote closes the -e value, the one after opens
// the -b value, and the text between them is all that is found.
TEST(ScanQuotedValue, TakesTheFirstQuotedValueBehindTheFirstOccurrence) {
    const FindCase cases[] = {
        {u"-c \"Main menu\"", true, u"\"Main menu\"", u"Main menu"},
        {u"-c\"Main menu\"", true, u"\"Main menu\"", u"Main menu"},
        {u"-c caption \"Main menu\"", true, u"\"Main menu\"", u"Main menu"},
        {u"-c = \"x\" -q \"y\"", true, u"\"x\"", u"x"},
        {u"-c Main menu", false, u"", u""},
        {u"-c \"Main menu", false, u"", u""},
        {u"-c \"\"", true, u"\"\"", u""},
        {u"no option here \"x\"", false, u"", u""},
        {u"-C \"upper case\"", false, u"", u""},
        // The name inside another option's value: the quotes of two values pair up.
        {u"-e \"K:\\my-cat\\run.exe\" -b \"img.bmp\"", true, u"\" -b \"", u"-b"},
        // Only the first occurrence counts, even when a later one has a value.
        {u"-c -c \"later\"", true, u"\"later\"", u"later"},
        {u"\"before\" -c", false, u"", u""},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(test::Utf8Of(c.text));
        const QuotedOptionScan scan = ScanAsTheReaderDoes(u"-c", c.text);
        EXPECT_EQ(scan.status == QuotedOptionStatus::Found, c.found);
        EXPECT_EQ(scan.quoted, c.quoted);
        EXPECT_EQ(QuotedContent(scan.quoted), c.content);
    }
}

// The limit counts the quotes: 125 characters make 127 and are found, 126 make 128 and are
// TooLong. The scan still returns the whole value then, so the status must be checked before the
// text is used.
TEST(ScanQuotedValue, AValueTooLongForATextFieldIsNotFoundRatherThanCut) {
    const std::u16string fits(125, u'a');
    const std::u16string tooLong(126, u'a');

    const std::u16string longest = u"-e \"" + fits + u"\"";
    const QuotedOptionScan found = ScanAsTheReaderDoes(u"-e", longest);
    EXPECT_EQ(found.status, QuotedOptionStatus::Found);
    EXPECT_EQ(found.quoted.size(), 127u);

    const std::u16string line = u"-e \"" + tooLong + u"\"";
    const QuotedOptionScan scan = ScanAsTheReaderDoes(u"-e", line);
    EXPECT_EQ(scan.status, QuotedOptionStatus::TooLong);
    EXPECT_EQ(QuotedContent(scan.quoted), tooLong);
}

// The position stays valid when only the value is missing: in this line -c stands at offset 2,
// counted from 0.
TEST(ScanQuotedOption, TellsAMissingNameFromAMissingValue) {
    EXPECT_EQ(ScanQuotedOption(u"-c", u"nothing").status, QuotedOptionStatus::NoOption);
    const QuotedOptionScan scan = ScanQuotedOption(u"-c", u"x -c \"open");
    EXPECT_EQ(scan.status, QuotedOptionStatus::NoQuotedValue);
    EXPECT_EQ(scan.optionPosition, 2u);
}

// The expected value comes from find itself, npos included. The lines hold the awkward spots: a
// hyphen at the very end, two in a row, a non-ASCII character behind one, and -ca, which shares
// offset 5 with -c in "a-b-b-ca".
TEST(OptionIndex, FindsEachOptionWhereAPlainSearchDoes) {
    const std::u16string lines[] = {
        u"", u"-", u"c -", u"--c \"x\" -c", u"-C -c", u"a-b-b-ca", u"-e \"K:\\my-cat\" -c", u"-\u00e9 -z -a", u"x-c-c",
    };
    // One index for every line, as the reader keeps one: each line forgets the one before.
    OptionIndex index;
    for (const std::u16string& line : lines) {
        index.Index(line);
        for (const std::u16string_view option : {u"-a", u"-b", u"-c", u"-e", u"-z", u"-C", u"--", u"-ca"}) {
            EXPECT_EQ(index.FirstOccurrence(option), line.find(option))
                << test::Utf8Of(line) << " " << test::Utf8Of(option);
        }
    }
}

// Outer means the first and the last quote, so a quote between them stays and text outside them
// goes. With fewer than two quotes the text comes back as it was. Only spaces are trimmed; a tab
// is kept.
TEST(QuotedContent, KeepsTheTextBetweenTheOuterQuotesWithoutBlanksAtItsEnds) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"\"  Tools \"", u"Tools"},        {u"\"\tTools\"", u"\tTools"}, {u"no quotes", u"no quotes"},
        {u"one \" quote", u"one \" quote"}, {u"\"a\"b\"", u"a\"b"},       {u"\"   \"", u""},
        {u"front \" x \" back", u"x"},
    };
    for (const auto& [before, after] : cases) {
        EXPECT_EQ(QuotedContent(before), after) << test::Utf8Of(before);
    }
}

// Blanks before the first backslash do not split, and without a backslash nothing does, so
// "run.exe /x" stays whole. A blank in a folder name does split: "C:\Program Files\..." leaves
// "C:\Program" as the path.
TEST(SplitProgramArgs, SplitsAtTheFirstBlankBehindTheFirstBackslash) {
    struct Case {
        std::u16string program, path, args;
    };
    const Case cases[] = {
        {u"K:\\Tools\\run.exe /fast /x", u"K:\\Tools\\run.exe", u"/fast /x"},
        {u"K:\\Tools\\run.exe   -v", u"K:\\Tools\\run.exe", u"-v"},
        {u"run.exe /x", u"run.exe /x", u""},
        {u"K:\\Tools\\run.exe", u"K:\\Tools\\run.exe", u""},
        {u"C:\\Program Files\\Tool\\run.exe", u"C:\\Program", u"Files\\Tool\\run.exe"},
        {u"my tools K:\\run.exe /x", u"my tools K:\\run.exe", u"/x"},
        {u"K:\\run.exe   ", u"K:\\run.exe", u""},
    };
    for (const Case& c : cases) {
        TextField path(c.program);
        // Old text in the arguments must be gone even when there is nothing to split off.
        TextField args(u"stale");
        SplitProgramArgs(path, args);
        EXPECT_EQ(path, c.path) << test::Utf8Of(c.program);
        EXPECT_EQ(args, c.args) << test::Utf8Of(c.program);
    }
}

// The first split leaves no blank in the path, so the second finds no arguments and overwrites
// "/fast" with nothing. Callers that need the arguments must split a value once.
TEST(SplitProgramArgs, ASecondSplitKeepsThePathAndEmptiesTheArguments) {
    TextField path(u"K:\\Tools\\run.exe /fast");
    TextField args;
    SplitProgramArgs(path, args);
    SplitProgramArgs(path, args);
    EXPECT_EQ(path, u"K:\\Tools\\run.exe");
    EXPECT_TRUE(args.empty());
}

// Blanks may stand before a number but not between it and its colon, and a sign needs its digit at
// once. Whatever follows the third number is ignored. The range is checked on the full value:
// 4294967306 is 2^32 + 10 and would pass as 10 if it wrapped.
TEST(ReadColourValue, ReadsThreeNumbersFrom0To255) {
    struct Case {
        std::u16string text;
        std::optional<Rgb> colour;
    };
    const Case cases[] = {
        {u"232:232:232", Rgb{232, 232, 232}},
        {u"0:128:255", Rgb{0, 128, 255}},
        {u"+10:20:30", Rgb{10, 20, 30}},
        {u"0: 128:\t255", Rgb{0, 128, 255}},
        {u" \u00A05:6:7", Rgb{5, 6, 7}},
        {u"0 :128:255", std::nullopt},
        {u"10:20:30:40", Rgb{10, 20, 30}},
        {u"10:20:30 and more text", Rgb{10, 20, 30}},
        {u"256:0:0", std::nullopt},
        {u"-1:0:0", std::nullopt},
        {u"-0:0:0", Rgb{0, 0, 0}},
        {u"10:20", std::nullopt},
        {u"0x10:0:0", std::nullopt},
        {u"", std::nullopt},
        {u"+:1:2", std::nullopt},
        {u"1:2:+ 3", std::nullopt},
        // Beyond 32 bits: not valid, and never wrapped round into range.
        {u"4294967296:0:0", std::nullopt},
        {u"4294967306:0:0", std::nullopt},
        {u"99999999999999999999999:0:0", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadColourValue(c.text).value, c.colour) << test::Utf8Of(c.text);
    }
}

// Equal sides are refused as well as tall ones, and 800:-600 shows that being wider is not enough
// with a negative height. The largest side is 2147483647, the top of a signed 32-bit integer.
TEST(ReadScreenModeValue, ReadsAModeWiderThanHigh) {
    struct Case {
        std::u16string text;
        std::optional<ScreenMode> mode;
    };
    const Case cases[] = {
        {u"1280:1024", ScreenMode{1280, 1024}},
        {u"800:600", ScreenMode{800, 600}},
        {u"1280:1024:32", ScreenMode{1280, 1024}},
        {u"768:1024", std::nullopt},
        {u"1024:1024", std::nullopt},
        {u"0:0", std::nullopt},
        {u"-800:600", std::nullopt},
        {u"800:-600", std::nullopt},
        {u"1280x1024", std::nullopt},
        {u"2147483647:1", ScreenMode{2147483647, 1}},
        {u"2147483648:1", std::nullopt},
        {u"4294968576:1024", std::nullopt},  // 2^32 + 1280 must not read as 1280
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadScreenModeValue(c.text).value, c.mode) << test::Utf8Of(c.text);
    }
}

}  // namespace
}  // namespace ql
