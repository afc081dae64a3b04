#include <gtest/gtest.h>

#include "Printers.h"

#include <string>
#include <vector>

#include "ConfigFakes.h"
#include "ViewCalls.h"
#include "config/ConfigurationReader.h"
#include "config/LineReader.h"
#include "config/TextEncoding.h"

namespace ql {
namespace {

using test::RecordingView;
using test::ViewCall;

using namespace std::string_literals;

// The same text in the forms an editor saves it in.
std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t u : text) {
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

EncodingDecision Decide(std::string_view bytes, bool whole = true) {
    return DecideEncoding(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), whole, 1252);
}

TEST(EncodingDecision, MarksFirstThenValidUtf8ThenTheCodePage) {
    struct Case {
        const char* name;
        std::string bytes;
        bool whole;
        TextForm form;
        bool mark;
        std::uint64_t utf8Line;
        std::uint64_t notUtf8Line;
    };
    const Case cases[] = {
        {"empty", "", true, TextForm::CodePage, false, 0, 0},
        {"ASCII", "-c \"A\"\n", true, TextForm::CodePage, false, 0, 0},
        {"UTF-8 mark", "\xEF\xBB\xBF[Default]", true, TextForm::Utf8, true, 0, 0},
        {"UTF-8 mark, then bytes that are not UTF-8", "\xEF\xBB\xBF\xE9", true, TextForm::Utf8, true, 0, 0},
        {"UTF-16 LE mark", "\xFF\xFE-\0"s, true, TextForm::Utf16Le, true, 0, 0},
        {"UTF-16 BE mark", "\xFE\xFF\0-"s, true, TextForm::Utf16Be, true, 0, 0},
        {"UTF-16 without mark", "-\0c\0"s, true, TextForm::CodePage, false, 0, 0},
        {"UTF-8", "a\nCaf\xC3\xA9\n", true, TextForm::Utf8, false, 2, 0},
        {"four-byte UTF-8", "\xF0\x9F\x98\x80", true, TextForm::Utf8, false, 1, 0},
        {"Windows-1252", "a\nb\nCaf\xE9\n", true, TextForm::CodePage, false, 0, 3},
        {"mixed", "\xC3\xA9\n\xE9\n", true, TextForm::CodePage, false, 1, 2},
        {"cut by the end of the sample", "\xC3\xA9 \xE2\x80", false, TextForm::Utf8, false, 1, 0},
        {"cut by the end of the file", "\xC3\xA9 \xE2\x80", true, TextForm::CodePage, false, 1, 1},
        {"overlong", "\xC3\xA9\xC0\x80", true, TextForm::CodePage, false, 1, 1},
        {"surrogate", "\xC3\xA9\xED\xA0\x80", true, TextForm::CodePage, false, 1, 1},
        {"beyond U+10FFFF", "\xC3\xA9\xF4\x90\x80\x80", true, TextForm::CodePage, false, 1, 1},
        {"0x1A ends the sample", "\xC3\xA9\x1A\xE9", true, TextForm::Utf8, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EncodingDecision decision = Decide(c.bytes, c.whole);
        EXPECT_EQ(decision.form, c.form);
        EXPECT_EQ(decision.mark, c.mark);
        EXPECT_EQ(decision.utf8Line, c.utf8Line);
        EXPECT_EQ(decision.notUtf8Line, c.notUtf8Line);
        EXPECT_EQ(decision.codePage, c.form == TextForm::CodePage ? 1252u : 0u);
    }
}

// The bytes 0xC0 to 0xFF of Windows-1251 (Cyrillic): А to я.
class FakeCyrillicCodePage final : public CodePage {
public:
    std::uint32_t Number() const noexcept override { return 1251; }
    char16_t Single(std::uint8_t byte) const override {
        return byte >= 0xC0 ? static_cast<char16_t>(0x0410 + (byte - 0xC0)) : kReplacementCharacter;
    }
};

// A double-byte code page in miniature: 0x81 leads, and 0x81 0x40 is U+3042.
class FakeDoubleByteCodePage final : public CodePage {
public:
    std::uint32_t Number() const noexcept override { return 932; }
    char16_t Single(std::uint8_t) const override { return kReplacementCharacter; }
    bool IsLeadByte(std::uint8_t byte) const override { return byte == 0x81; }
    char16_t Pair(std::uint8_t lead, std::uint8_t trail) const override {
        return lead == 0x81 && trail == 0x40 ? u'\u3042' : kReplacementCharacter;
    }
};

struct Loaded {
    RecordingView view;
    LaunchEntries entries;
    LauncherConfig config;
};

std::unique_ptr<Loaded> Load(std::string bytes, const CodePage* codePage = nullptr) {
    testing::FakeConfigFiles api;
    api.codePage = codePage;
    api.AddFile(u"menu.txt", std::move(bytes));
    auto loaded = std::make_unique<Loaded>();
    LoadConfiguration(u"-f \"menu.txt\"", loaded->view, api, loaded->entries, loaded->config);
    return loaded;
}

// The titles the window was given, in order.
std::vector<std::u16string> Titles(const Loaded& loaded) {
    std::vector<std::u16string> titles;
    for (const ViewCall& call : loaded.view.calls()) {
        if (call.entryIndex) titles.push_back(call.text);
    }
    return titles;
}

TEST(MenuEncodings, EveryFormOfTheSameMenuReadsAlike) {
    const std::u16string title = u"Caf\u00E9 \u2013 \u00DCbung";
    const std::u16string program = u"C:\\\u00DCbung\\run.exe";
    const std::u16string menu = u"[Default]\r\n-t \"" + title + u"\"\r\n-e \"" + program + u" /x\"\r\n[DefaultEnd]\r\n";
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"UTF-8 without mark", test::Utf8Of(menu)},
        {"UTF-8 with mark, [Default] right behind it", "\xEF\xBB\xBF" + test::Utf8Of(menu)},
        {"UTF-16 LE", Utf16(menu, false)},
        {"UTF-16 BE", Utf16(menu, true)},
        {"ANSI (Windows-1252)",
         "[Default]\r\n-t \"Caf\xE9 \x96 \xDC"
         "bung\"\r\n-e \"C:\\\xDC"
         "bung\\run.exe /x\"\r\n[DefaultEnd]\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = Load(c.bytes);
        EXPECT_EQ(Titles(*loaded), std::vector<std::u16string>{title});
        EXPECT_EQ(loaded->entries[0].programPath, program);
        EXPECT_EQ(loaded->entries[0].programArgs, u"/x");
        EXPECT_EQ(loaded->config.currentEntry, 1);
    }
}

TEST(MenuEncodings, AnsiTextReadsInTheSystemsCodePage) {
    // ASCII and the Windows-1252 letters 0xA0 to 0xFF read as they always did; 0x80 to 0x9F
    // are Windows-1252's, as Notepad writes them.
    EXPECT_EQ(Titles(*Load("[Default]\n-t \"\xA0\xE9\xFF\"\n")), std::vector<std::u16string>{u"\u00A0\u00E9\u00FF"});
    EXPECT_EQ(Titles(*Load("[Default]\n-t \"\x80\x81\x85\x93x\x94\x9F\"\n")),
              std::vector<std::u16string>{u"\u20AC\u0081\u2026\u201Cx\u201D\u0178"});
    const FakeCyrillicCodePage cyrillic;
    EXPECT_EQ(Titles(*Load("[Default]\n-t \"\xCC\xE5\xED\xFE\"\n", &cyrillic)),
              std::vector<std::u16string>{u"\u041C\u0435\u043D\u044E"});
    // A system whose ANSI code page is UTF-8 reads the bytes that are not UTF-8 as U+FFFD.
    EXPECT_EQ(Titles(*Load("[Default]\n-t \"Caf\xE9 \xC3\xA9\"\n", &Utf8AsCodePage())),
              std::vector<std::u16string>{u"Caf\uFFFD \u00E9"});
    const FakeDoubleByteCodePage doubleByte;
    // A lead byte in front of a control character or at the end stands alone, as U+FFFD.
    EXPECT_EQ(Titles(*Load("[Default]\n-t \"\x81\x40\x81\"\n-t \"x\"\n", &doubleByte)),
              std::vector<std::u16string>{u"\u3042\uFFFD"});
}

TEST(MenuEncodings, TheReadersOtherRulesHoldForTheDecodedText) {
    // White space (U+00A0 too) is trimmed around a marker; 0x1A ends a UTF-16 file as well.
    const auto utf8 = Load("\xC2\xA0[Default]\xC2\xA0\n-t \"\xC3\xA9\"\n[DefaultEnd]\n[Default]\n-t \"\xC3\xBC\"\n");
    EXPECT_EQ(Titles(*utf8), (std::vector<std::u16string>{u"\u00E9", u"\u00FC"}));
    const auto ended = Load(Utf16(u"[Default]\n-t \"A\"\n\x1A-t \"B\"\n", false));
    EXPECT_EQ(Titles(*ended), std::vector<std::u16string>{u"A"});
    // A NUL in UTF-16 text ends its line early, as a NUL byte does.
    const auto nul = Load(Utf16(u"[Default]\n-t \"A\"\0 -e \"x\"\n-e \"C:\\y.exe\"\n"s, false));
    EXPECT_EQ(nul->entries[0].programPath, u"C:\\y.exe");

    // The 125 characters of a value count UTF-16 code units, after decoding.
    const std::string e125 = [] {
        std::string s;
        for (int i = 0; i < 125; ++i) s += "\xC3\xA9";
        return s;
    }();
    const std::string astral63 = [] {
        std::string s;
        for (int i = 0; i < 63; ++i) s += "\xF0\x9F\x98\x80";  // two code units each: 126
        return s;
    }();
    EXPECT_EQ(Titles(*Load("[Default]\n-t \"" + e125 + "\"\n")),
              std::vector<std::u16string>{std::u16string(125, u'\u00E9')});
    EXPECT_TRUE(Titles(*Load("[Default]\n-t \"" + astral63 + "\"\n")).empty());
}

TEST(MenuEncodings, BytesThatContradictTheDecisionReadAsReplacementCharacters) {
    // Past the part the decision looks at, UTF-8 text holds a byte that is not UTF-8.
    const std::string padding = "! " + std::string(kEncodingSampleSize, 'p') + "\n";
    const auto utf8 = Load("[Default]\n-t \"\xC3\xA9\"\n[DefaultEnd]\n" + padding +
                           "[Default]\n-t \"a\xFF"
                           "b\xE2\x82\"\n-e \"C:\\x.exe\"\n[DefaultEnd]\n");
    EXPECT_EQ(Titles(*utf8), (std::vector<std::u16string>{u"\u00E9", u"a\uFFFDb\uFFFD"}));
    EXPECT_EQ(utf8->entries[1].programPath, u"C:\\x.exe") << "the lines after it are read";

    // UTF-16 with a surrogate that has no partner, and an odd last byte.
    const auto utf16 = Load(Utf16(u"[Default]\n-t \"a\xD800"
                                  u"b\xDC00\"\n-e \"C:\\x.exe\"\n-c \"c\"",
                                  false) +
                            "\x41");
    EXPECT_EQ(Titles(*utf16), std::vector<std::u16string>{u"a\uFFFDb\uFFFD"});
    EXPECT_EQ(utf16->entries[0].programPath, u"C:\\x.exe");
}

// Every read cuts the file somewhere, the first at the end of the part the decision looks at:
// the text must not depend on where.
TEST(MenuEncodings, CharactersCutByTheEndOfAReadDecodeWhole) {
    const std::u16string text = u"a\u00E9\u20AC\U0001F600\r\nb\u00FC\r\n";
    const auto save = [](std::u16string_view content, int form) {
        return form == 0 ? "\xEF\xBB\xBF" + test::Utf8Of(content) : Utf16(content, form == 2);
    };
    for (int form = 0; form < 3; ++form) {
        const std::size_t unitBytes = form == 0 ? 1 : 2;
        for (std::size_t padding = kEncodingSampleSize / unitBytes - 12; padding <= kEncodingSampleSize / unitBytes;
             ++padding) {
            const std::u16string pad(padding, u'p');
            const std::string bytes = save(pad + u"\n" + text + text, form);
            for (const std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{5}, LineReader::kChunkSize}) {
                testing::FakeByteSource source(bytes, chunk);
                LineReader reader(source, chunk);
                std::vector<std::u16string> lines;
                RawLine line;
                bool doubtful = false;
                while (reader.Next(line)) {
                    lines.emplace_back(line.text);
                    doubtful = doubtful || line.doubtfulBytes;
                }
                const std::u16string a = u"a\u00E9\u20AC\U0001F600";
                ASSERT_EQ(lines, (std::vector<std::u16string>{pad, a, u"b\u00FC", a, u"b\u00FC"}))
                    << "form " << form << " padding " << padding << " chunk " << chunk;
                EXPECT_FALSE(doubtful);
            }
        }
    }
}

TEST(MenuEncodings, LinesWithDoubtfulBytesAreMarked) {
    const auto doubtful = [](std::string bytes) {
        testing::FakeByteSource source(bytes);
        LineReader reader(source);
        std::vector<std::uint64_t> lines;
        RawLine line;
        while (reader.Next(line)) {
            if (line.doubtfulBytes) lines.push_back(line.number);
        }
        return lines;
    };
    // Code-page text in which some bytes form UTF-8 characters: those lines.
    EXPECT_EQ(doubtful("\xC3\xA9\na\n\xE9\n\xE2\x80\x93\n"), (std::vector<std::uint64_t>{1, 4}));
    // UTF-8 text with bytes that are not UTF-8 past the decision's part: that line.
    EXPECT_EQ(doubtful("\xC3\xA9\n" + std::string(kEncodingSampleSize, 'p') + "\n\xFF\nq\n"),
              (std::vector<std::uint64_t>{3}));
    // Characters dropped behind a NUL do not count.
    EXPECT_EQ(doubtful("\xC3\xA9\n" + std::string(kEncodingSampleSize, 'p') + "\nq\0\xFF\nr\n"s),
              std::vector<std::uint64_t>{});
}

}  // namespace
}  // namespace ql
