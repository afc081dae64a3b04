/*
 * Runs RunQlcheck on a menu held in memory and searches its text and JSON reports for what they
 * say about the encoding and about failed reads. Qlcheck serves the bytes whole, while QlcheckWith
 * takes a maker of byte sources, so that a test can have the reading break off at a chosen byte.
 * Both put what came back into an Outcome. A CodePageFinder is handed through where a test names a
 * code page with --code-page; otherwise it stays empty.
 */
#include <gtest/gtest.h>

#include "CheckFakes.h"
#include "tools/qlcheck/posix/IconvCodePages.h"
#include "tools/qlcheck/wording/Utf8.h"

namespace ql::testing {
namespace {

using namespace std::string_literals;

// Filled by one run: the reports are looked for in out, while the message about an unknown code
// page arrives in error.
struct Outcome {
    int exitCode;
    std::string out;
    std::string error;
};

// Runs qlcheck on menu.txt, read through source (a fresh one per open).
template <typename MakeSource>
Outcome QlcheckWith(const std::vector<std::u16string>& args, MakeSource makeSource,
                    CodePageFinder codePages = nullptr) {
    FakeCheckFileSystem files;
    // Only menu.txt can be opened, so any other name, such as gone.txt, takes the path of a file
    // that is not found. The lambda refers to makeSource, which lives until QlcheckWith returns,
    // after the run.
    QlcheckSystem system{[&](std::u16string_view path) -> OpenedFile {
                             if (path != u"menu.txt") return NotOpened::NotFound;
                             return OpenedFile{makeSource()};
                         },
                         files,
                         nullptr,
                         false,
                         nullptr,
                         std::move(codePages)};
    Outcome run;
    run.exitCode = RunQlcheck(args, system, run.out, run.error);
    return run;
}

Outcome Qlcheck(const std::vector<std::u16string>& args, const std::string& menu, CodePageFinder codePages = nullptr) {
    return QlcheckWith(
        args, [&] { return std::make_unique<FakeByteSource>(menu); }, std::move(codePages));
}

bool Holds(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

TEST(EncodingReport, TheReportsNameTheEncodingAndHowItWasDecided) {
    struct Case {
        std::string menu;
        const char* text;
        const char* json;
    };
    const Case cases[] = {
        {"-c \"A\"\n",
         "Encoding ANSI code page 1252 (no mark, and its first 64 KB hold no UTF-8 character beyond ASCII)\n",
         "\"encoding\":{\"name\":\"ansi\",\"mark\":false,\"codePage\":1252}"},
        {"-c \"Caf\xE9\"\n", "Encoding ANSI code page 1252 (no mark, and line 1 is not UTF-8)\n",
         "\"encoding\":{\"name\":\"ansi\",\"mark\":false,\"codePage\":1252}"},
        {"-c \"Caf\xC3\xA9\"\n", "Encoding UTF-8, no mark (its first 64 KB are UTF-8, with characters beyond ASCII)\n",
         "\"encoding\":{\"name\":\"utf-8\",\"mark\":false}"},
        {"\xEF\xBB\xBF-c \"A\"\n", "Encoding UTF-8, mark\n", "\"encoding\":{\"name\":\"utf-8\",\"mark\":true}"},
        {"\xFF\xFE-\0c\0"s, "Encoding UTF-16 LE, mark\n", "\"encoding\":{\"name\":\"utf-16le\",\"mark\":true}"},
        {"\xFE\xFF\0-\0c"s, "Encoding UTF-16 BE, mark\n", "\"encoding\":{\"name\":\"utf-16be\",\"mark\":true}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(Holds(Qlcheck({u"menu.txt"}, c.menu).out, c.text)) << Qlcheck({u"menu.txt"}, c.menu).out;
        EXPECT_TRUE(Holds(Qlcheck({u"--json", u"menu.txt"}, c.menu).out, c.json));
    }
    // A file that did not open has no encoding.
    EXPECT_FALSE(Holds(Qlcheck({u"--json", u"gone.txt"}, "").out, "\"encoding\""));
    EXPECT_FALSE(Holds(Qlcheck({u"gone.txt"}, "").out, "Encoding"));
}

TEST(EncodingReport, CodePageNamesTheCodePageOfTheWorkstation) {
    IconvCodePages codePages;
    // Holds codePages by reference, so the copies given to the runs below share that one object,
    // and it must outlive them.
    const CodePageFinder find = [&](std::uint32_t number) { return codePages.Find(number); };
    const std::string menu = "[Default]\n-t \"\xCC\xE5\xED\xFE\"\n[DefaultEnd]\n";  // "Меню" in Windows-1251
    const Outcome cyrillic = Qlcheck({u"--code-page", u"1251", u"menu.txt"}, menu, find);
    EXPECT_EQ(cyrillic.exitCode, kQlcheckClean) << cyrillic.out;
    EXPECT_TRUE(Holds(cyrillic.out, "Encoding ANSI code page 1251 (no mark, and line 2 is not UTF-8)"));
    EXPECT_TRUE(Holds(cyrillic.out, "\"\xD0\x9C\xD0\xB5\xD0\xBD\xD1\x8E\"")) << cyrillic.out;
    // Without it: Windows-1252.
    EXPECT_TRUE(Holds(Qlcheck({u"menu.txt"}, menu, find).out, "\"\xC3\x8C\xC3\xA5\xC3\xAD\xC3\xBE\""));

    // Zero and 65536 lie just outside the 16-bit numbers from 1 up, and the last two are no
    // numbers at all; each is an error of usage.
    for (const char16_t* bad : {u"0", u"65536", u"x", u""}) {
        EXPECT_EQ(Qlcheck({u"--code-page", bad, u"menu.txt"}, menu, find).exitCode, kQlcheckUsage) << ToUtf8(bad);
    }
    // A workstation set to use UTF-8 as its ANSI code page, with or without the system's code pages.
    const std::string mixed = "[Default]\n-t \"Caf\xE9 \xC3\xA9\"\n[DefaultEnd]\n";
    // The second finder is empty, which shows that 65001 is decoded without asking for a code page
    // of the system.
    for (const CodePageFinder& finder : {find, CodePageFinder()}) {
        const Outcome utf8 = Qlcheck({u"--code-page", u"65001", u"menu.txt"}, mixed, finder);
        EXPECT_EQ(utf8.exitCode, kQlcheckWarnings) << utf8.error;
        EXPECT_TRUE(Holds(utf8.out, "Encoding ANSI code page 65001, UTF-8 (no mark, and line 2 is not UTF-8)"))
            << utf8.out;
        // The lone E9 before the blank becomes U+FFFD, written EF BF BD, and decoding goes on
        // behind it: C3 A9 on the same line is still read as one character.
        EXPECT_TRUE(Holds(utf8.out, "\"Caf\xEF\xBF\xBD \xC3\xA9\"")) << utf8.out;
        EXPECT_TRUE(Holds(utf8.out, "line 2: bytes on this line are not UTF-8")) << utf8.out;
        EXPECT_TRUE(Holds(utf8.out, "[undecodable]"));
        EXPECT_FALSE(Holds(utf8.out, "[utf8-in-ansi]"));
        EXPECT_TRUE(Holds(Qlcheck({u"--json", u"--code-page", u"65001", u"menu.txt"}, mixed, finder).out,
                          "\"encoding\":{\"name\":\"ansi\",\"mark\":false,\"codePage\":65001}"));
    }

    // A number within the range that the system does not know is also an error of usage, but the
    // message names it.
    const Outcome unknown = Qlcheck({u"--code-page", u"4242", u"menu.txt"}, menu, find);
    EXPECT_EQ(unknown.exitCode, kQlcheckUsage);
    EXPECT_EQ(unknown.error, "qlcheck: this system knows no code page 4242\n");
}

TEST(ReadError, AFailedReadIsAWarningWithTheSystemsReasonAndTheLine) {
    // Two warnings in the first 100 bytes; the read fails in line 4, and the rest is not read.
    const std::string menu =
        "-k \"300:0:0\"\n-z \"x\"\n! " + std::string(70, 'c') + "\n-c \"cut short\"\n-c \"late\"\n";
    const auto failing = [&] { return std::make_unique<FakeByteSource>(menu, SIZE_MAX, 100); };
    const Outcome text = QlcheckWith({u"menu.txt"}, failing);
    EXPECT_EQ(text.exitCode, kQlcheckWarnings);
    EXPECT_TRUE(Holds(text.out, "Warnings (3)")) << text.out;
    EXPECT_TRUE(Holds(text.out, "line 4: the file could not be read on from this line (Input/output error, error 5)"))
        << text.out;
    EXPECT_TRUE(Holds(text.out, "Caption      (empty)")) << "the cut line is dropped";

    const Outcome json = QlcheckWith({u"--json", u"menu.txt"}, failing);
    EXPECT_EQ(json.exitCode, kQlcheckWarnings);
    EXPECT_TRUE(Holds(json.out, "{\"line\":4,\"code\":\"read-error\",\"message\":\"the file could not be read"));

    // A read that fails behind the end of the file (a byte 0x1A) is no error of the reading.
    const std::string ended = "-c \"A\"\n\x1A" + std::string(200, 'x');
    // The end byte is the eighth byte, far before the failure at byte 100, so what fails to arrive
    // is no part of the menu.
    const Outcome behindTheEnd =
        QlcheckWith({u"menu.txt"}, [&] { return std::make_unique<FakeByteSource>(ended, SIZE_MAX, 100); });
    EXPECT_TRUE(Holds(behindTheEnd.out, "[eof-byte]")) << behindTheEnd.out;
    EXPECT_FALSE(Holds(behindTheEnd.out, "[read-error]"));

    // Nothing could be read at all: status 2, in both reports.
    const auto failingAtOnce = [&] { return std::make_unique<FakeByteSource>(menu, SIZE_MAX, 0); };
    for (const auto& args : std::vector<std::vector<std::u16string>>{{u"menu.txt"}, {u"--json", u"menu.txt"}}) {
        const Outcome nothing = QlcheckWith(args, failingAtOnce);
        EXPECT_EQ(nothing.exitCode, kQlcheckNotRead);
        EXPECT_TRUE(Holds(nothing.out, "so nothing of the file was read")) << nothing.out;
    }
}

}  // namespace
}  // namespace ql::testing
