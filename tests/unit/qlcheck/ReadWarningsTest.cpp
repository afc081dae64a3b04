/*
 * Feeds menus to the checker as bytes and compares the warnings, by line and code, with what is
 * expected. Two parameterized suites run the shared fixtures, one with files that must give a
 * single warning and one with files that must give none. The remaining tests build their menus in
 * place to cover order, NUL bytes, very long lines, the limit on kept warnings and the recorded
 * origin of settings.
 */
#include <gtest/gtest.h>

#include "WarningFixtures.h"
#include "config/LineReader.h"

namespace ql::testing {
namespace {

// What the tests compare of a warning. The code is held as a std::string so that == compares the
// text, and a failure prints as 3:not-a-marker.
struct Seen {
    std::uint64_t line;
    std::string code;
    friend bool operator==(const Seen& a, const Seen& b) { return a.line == b.line && a.code == b.code; }
    friend std::ostream& operator<<(std::ostream& out, const Seen& s) { return out << s.line << ":" << s.code; }
};

// Covers the kept warnings only; those beyond the list's limit appear just in dropped().
std::vector<Seen> Codes(const CheckResult& result) {
    std::vector<Seen> seen;
    for (const Warning& w : result.warnings.kept()) seen.push_back({w.line, w.code});
    return seen;
}

class EachWarning : public ::testing::TestWithParam<WarningFixture> {};

TEST_P(EachWarning, IsTheOnlyWarningOfItsFile) {
    const WarningFixture& fixture = GetParam();
    FakeCheckFileSystem files;
    AddFixtureFiles(files);
    const auto result = CheckBytes(fixture.file, files);
    ASSERT_TRUE(result->opened);
    EXPECT_EQ(Codes(*result), (std::vector<Seen>{{fixture.line, fixture.code}}));
    // The comparison above does not end the test when it fails, and front() on an empty list is
    // undefined.
    ASSERT_FALSE(result->warnings.kept().empty());
    EXPECT_NE(result->warnings.kept().front().message.find(fixture.mention), std::string::npos)
        << result->warnings.kept().front().message;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, EachWarning, ::testing::ValuesIn(WarningFixtures()),
                         [](const auto& info) { return std::string(info.param.name); });

class CleanFile : public ::testing::TestWithParam<CleanFixture> {};

TEST_P(CleanFile, HasNoWarnings) {
    FakeCheckFileSystem files;
    AddFixtureFiles(files);
    const auto result = CheckBytes(GetParam().file, files);
    ASSERT_TRUE(result->opened);
    EXPECT_EQ(Codes(*result), std::vector<Seen>{});
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CleanFile, ::testing::ValuesIn(CleanFixtures()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadWarnings, ComeInLineOrderWithTheFileChecksAmongThem) {
    FakeCheckFileSystem files;
    const auto result = CheckBytes("-x \"gone.bmp\"\n-e \"C:\\a.exe\"\n[default]\n", files);
    EXPECT_EQ(Codes(*result), (std::vector<Seen>{{1, "image-missing"}, {2, "outside-block"}, {3, "not-a-marker"}}));
}

// A NUL cuts the rest of its piece; when the next piece of the same line starts with a NUL,
// that NUL ends the reading inside the line, not at the start of one.
TEST(ReadWarnings, NameANulThatStartsAPieceOfALine) {
    FakeCheckFileSystem files;
    const std::string start = "-c \"A\"";
    // start has 6 characters, the NUL makes 7, and kPieceSize - 7 letters fill the first piece
    // exactly. The last NUL is therefore the first character of the second piece.
    const std::string line = start + '\0' + std::string(LineReader::kPieceSize - start.size() - 1, 'x') + '\0';
    const auto result = CheckBytes(line + "-q \"B\"\n", files);
    EXPECT_EQ(Codes(*result), (std::vector<Seen>{{1, "nul-byte"}, {1, "nul-piece"}}));
    EXPECT_EQ(result->warnings.kept().back().message.find("starts with a NUL"), std::string::npos);
    // The second NUL ended the reading, so the -q behind it must not have set the close text.
    EXPECT_EQ(result->facts.closeText.taken(), false);
}

// A line made for work that grows faster than the line: thousands of option names in longer
// words behind a long word. The first is where the reader finds -c (without a value, so
// nothing to say); each later one is a word the launcher ignores. The benchmark times it.
TEST(ReadWarnings, EachOfThousandsOfRepeatedNamesOnALongLineIsAWord) {
    // The long word has 40000 letters, and 10000 words of 4 characters each, space included, add
    // as many again.
    constexpr std::size_t kWords = 10000;
    std::string line(4 * kWords, 'a');
    for (std::size_t n = 0; n < kWords; ++n) line += " -cx";
    FakeCheckFileSystem files;
    const auto result = CheckBytes(line + "\n-q \"Quit\"\n", files);
    // Kept and dropped are added up because the list has a limit: 10000 words less the silent
    // first one make 9999.
    EXPECT_EQ(result->warnings.kept().size() + result->warnings.dropped(), kWords - 1);
    for (const Warning& w : result->warnings.kept()) {
        EXPECT_EQ(Seen({w.line, w.code}), (Seen{1, "unknown-option"}));
    }
    EXPECT_EQ(result->facts.closeText.line, 2u);
}

TEST(ReadWarnings, NameTheValueInForceAfterALaterBlockFellOnTheLastEntry) {
    FakeCheckFileSystem files;
    std::string file = NineBlocks();
    file.insert(file.find("-t \"T8\""), "-e \"C:\\eight.exe\"\n");
    file.insert(file.find("-t \"T9\""), "-e \"C:\\nine.exe\"\n");
    const auto result = CheckBytes(file, files);
    ASSERT_EQ(Codes(*result), (std::vector<Seen>{{26, "extra-block"}, {27, "already-set"}}));
    EXPECT_NE(result->warnings.kept()[1].message.find("entry 8 already has the program \"C:\\eight.exe\" from line 23"),
              std::string::npos)
        << result->warnings.kept()[1].message;
}

TEST(ReadWarnings, KeepAFixedNumberAndCountTheRest) {
    FakeCheckFileSystem files;
    std::string file;
    for (int n = 0; n < 1500; ++n) file += "junk\n";
    const auto result = CheckBytes(file, files);
    // Every junk line gives one warning: of 1500, the 500 dropped leave 1000 kept.
    EXPECT_EQ(result->warnings.kept().size(), WarningList::kDefaultLimit);
    EXPECT_EQ(result->warnings.dropped(), 500u);
}

TEST(ReadWarnings, RecordWhereEachSettingCameFrom) {
    FakeCheckFileSystem files;
    AddFixtureFiles(files);
    const auto result = CheckBytes("-c \"A\"\n-k \"1:2:3\"\n-c \"B\" -x \"c.bmp\"\n" +
                                       Block("-m \"D:\\Apps\"\n-e \"K:\\run.exe /x\"\n-t \"T\"\n-r \"800:600\"\n"),
                                   files);
    const ReadFacts& facts = result->facts;
    EXPECT_EQ(facts.caption.value, u"B");
    EXPECT_EQ(facts.caption.line, 3u);
    EXPECT_EQ(facts.background.line, 2u);
    EXPECT_EQ(facts.closeImage.line, 3u);
    const EntryFacts& entry = facts.entries[0];
    EXPECT_EQ(entry.blockLine, 4u);
    EXPECT_EQ(entry.mapDirectory.line, 5u);
    EXPECT_EQ(entry.program.value, u"K:\\run.exe /x");
    EXPECT_EQ(entry.title.line, 7u);
    EXPECT_EQ(entry.modeLine, 8u);
}

}  // namespace
}  // namespace ql::testing
