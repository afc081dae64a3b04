#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigFakes.h"
#include "config/LineReader.h"

namespace ql {
namespace {

using testing::FakeByteSource;

struct ReadResult {
    std::vector<std::u16string> lines;
    std::vector<RawLine> facts;  // text views are not kept
    ReadEnd end;
};

ReadResult ReadAll(ByteSource& source, std::size_t chunkSize = LineReader::kChunkSize) {
    LineReader reader(source, chunkSize);
    ReadResult result;
    RawLine line;
    while (reader.Next(line)) {
        result.lines.emplace_back(line.text);
        line.text = {};
        result.facts.push_back(line);
    }
    result.end = reader.end();
    EXPECT_FALSE(reader.Next(line)) << "the reading stays ended";
    return result;
}

ReadResult ReadAll(std::string_view bytes, std::size_t chunkSize = LineReader::kChunkSize) {
    FakeByteSource source(bytes);
    return ReadAll(source, chunkSize);
}

using Lines = std::vector<std::u16string>;

TEST(LineReader, EndsLinesAtLfAndCrLfAndKeepsOtherCr) {
    struct Case {
        std::string bytes;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {u"a"}},
        {"a\nb\n", {u"a", u"b"}},
        {"a\r\nb\r\n", {u"a", u"b"}},
        {"a\rb\rc", {u"a\rb\rc"}},
        {"a\r\r\nb", {u"a\r", u"b"}},
        {"\n\n", {u"", u""}},
        {"a\r", {u"a\r"}},
        {"\x41\xE9\xFF", {u"A\u00E9\u00FF"}},  // one byte, one character
    };
    for (const Case& c : cases) {
        // Chunks of one byte put every CR and its LF into different reads.
        for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, LineReader::kChunkSize}) {
            const ReadResult result = ReadAll(c.bytes, chunk);
            EXPECT_EQ(result.lines, c.lines) << "chunk " << chunk << " bytes " << c.bytes;
            EXPECT_EQ(result.end, ReadEnd::EndOfData);
        }
    }
}

TEST(LineReader, RecordsLineEndsAndPhysicalLineNumbers) {
    const ReadResult result = ReadAll("a\r\nb\rc\nd");
    ASSERT_EQ(result.facts.size(), 3u);
    EXPECT_FALSE(result.facts[0].hasLoneCr);
    EXPECT_TRUE(result.facts[1].hasLoneCr);
    EXPECT_EQ(result.facts[2].number, 3u);
}

TEST(LineReader, TheFirstEndOfFileByteEndsTheFile) {
    const ReadResult result = ReadAll(
        "a\nb\x1A"
        "c\nd\x1A");
    EXPECT_EQ(result.lines, (Lines{u"a", u"b"}));
    EXPECT_EQ(result.end, ReadEnd::EndOfFileMarker);

    EXPECT_EQ(ReadAll("a\r\x1A\nb").lines, (Lines{u"a\r"}));
    EXPECT_EQ(ReadAll("\x1A"
                      "a")
                  .lines,
              Lines{});
}

TEST(LineReader, ALineStartingWithNulEndsTheReading) {
    const ReadResult result = ReadAll(std::string("a\n\0b\nc\n", 7));
    EXPECT_EQ(result.lines, (Lines{u"a"}));
    EXPECT_EQ(result.end, ReadEnd::NulLine);
}

TEST(LineReader, ANulDropsTheRestOfIts128CharacterPiece) {
    const std::string piece(128, 'p');
    // Short line: the NUL cuts it, the line end still ends it.
    EXPECT_EQ(ReadAll(std::string("ab\0cd\nnext", 10)).lines, (Lines{u"ab", u"next"}));

    // Long line: what follows the NUL's piece is a line of its own.
    const std::string nulInFirstPiece = std::string("ab\0", 3) + std::string(125, 'x') + "tail\nnext";
    const ReadResult first = ReadAll(nulInFirstPiece);
    EXPECT_EQ(first.lines, (Lines{u"ab", u"tail", u"next"}));
    ASSERT_EQ(first.facts.size(), 3u);
    EXPECT_TRUE(first.facts[0].nulCut);
    EXPECT_TRUE(first.facts[1].continuesPhysicalLine);
    EXPECT_EQ(first.facts[1].number, 1u);
    EXPECT_EQ(first.facts[2].number, 2u);

    // A NUL in the second piece keeps the whole first piece.
    const std::string nulInSecondPiece = piece + std::string("q\0", 2) + std::string(126, 'y') + "rest";
    EXPECT_EQ(ReadAll(nulInSecondPiece).lines, (Lines{std::u16string(128, u'p') + u"q", u"rest"}));

    // The NUL as the last character of a piece: the next piece starts a line at once.
    EXPECT_EQ(ReadAll(std::string(127, 'z') + std::string("\0", 1) + "more").lines,
              (Lines{std::u16string(127, u'z'), u"more"}));

    // A line of its own that starts with NUL ends the reading too.
    const ReadResult ended = ReadAll(std::string("a\0", 2) + std::string(126, 'x') + std::string("\0b\nc", 4));
    EXPECT_EQ(ended.lines, (Lines{u"a"}));
    EXPECT_EQ(ended.end, ReadEnd::NulLine);
}

TEST(LineReader, ALineEndInsideADroppedPieceStillEndsThePhysicalLine) {
    // CR LF counts as one character for the pieces, and a dropped LF ends the line as well.
    EXPECT_EQ(ReadAll(std::string("a\0b\r\nc", 6)).lines, (Lines{u"a", u"c"}));
    EXPECT_EQ(ReadAll(std::string("a\0", 2) + std::string(125, 'x') + "\r\nc").lines, (Lines{u"a", u"c"}));
}

TEST(LineReader, LinesHaveNoLengthLimit) {
    const std::string longLine(300000, 'L');
    const ReadResult result = ReadAll(longLine + "\nshort", 4096);
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[0].size(), longLine.size());
    EXPECT_EQ(result.lines[1], u"short");
}

// Lines longer than a block of the line's text come whole and in order, however the reads
// cut them, whatever came before them, and with the facts of the characters in each block.
TEST(LineReader, LinesOfManyBlocksComeWholeAndInOrder) {
    constexpr std::size_t kBlock = LineText::kBlockUnits;
    const auto letters = [](std::size_t count, std::size_t from = 0) {
        std::string text;
        for (std::size_t i = from; i < from + count; ++i) text += static_cast<char>('a' + i % 26);
        return text;
    };
    const auto u16 = [](const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); };

    // A NUL in the third block: the rest of its piece is dropped, what follows is a line of its own.
    const std::size_t nulAt = 2 * kBlock + 10;
    const std::size_t pieceEnd = (nulAt / LineReader::kPieceSize + 1) * LineReader::kPieceSize;
    const std::string withNul = letters(nulAt) + '\0' + letters(pieceEnd - nulAt - 1) + letters(kBlock, 7);
    // A lone CR and an invalid UTF-8 byte deep in the second block.
    const std::string withCr = letters(kBlock + 100) + "\r" + letters(50) + "\xFF" + letters(kBlock);
    const std::string longest = letters(3 * kBlock + 1234, 3);
    const std::string bytes = "\xC3\xA9\n" + letters(kBlock) + "\n" + letters(kBlock + 1) + "\n" + longest + "\n" +
                              withNul + "\n" + withCr + "\nshort";
    const Lines expected = {u"\u00E9",
                            u16(letters(kBlock)),
                            u16(letters(kBlock + 1)),
                            u16(longest),
                            u16(letters(nulAt)),
                            u16(letters(kBlock, 7)),
                            u16(letters(kBlock + 100)) + u"\r" + u16(letters(50)) + u"\uFFFD" + u16(letters(kBlock)),
                            u"short"};
    for (const std::size_t chunk : {std::size_t{4093}, LineReader::kChunkSize}) {
        const ReadResult result = ReadAll(bytes, chunk);
        ASSERT_EQ(result.lines.size(), expected.size()) << chunk;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(result.lines[i] == expected[i]) << "line " << i << ", chunk " << chunk;
        }
        EXPECT_TRUE(result.facts[4].nulCut);
        EXPECT_TRUE(result.facts[5].continuesPhysicalLine);
        EXPECT_EQ(result.facts[5].number, 5u);
        EXPECT_TRUE(result.facts[6].hasLoneCr);
        EXPECT_TRUE(result.facts[6].doubtfulBytes);
        EXPECT_FALSE(result.facts[3].doubtfulBytes);
        EXPECT_EQ(result.facts[7].number, 7u);
        EXPECT_EQ(result.end, ReadEnd::EndOfData);
    }
}

TEST(LineReader, AReadErrorEndsTheReadingAndDropsTheLineItCut) {
    const std::string bytes = "a\nbc\nd\n";
    for (std::size_t chunk : {std::size_t{1}, LineReader::kChunkSize}) {
        FakeByteSource failing(bytes, SIZE_MAX, 3);  // fails after "a\nb", then would go on
        LineReader reader(failing, chunk);
        RawLine line;
        ASSERT_TRUE(reader.Next(line));
        EXPECT_EQ(line.text, u"a");
        EXPECT_FALSE(reader.Next(line)) << "\"b\" may be the start of another value: not delivered";
        EXPECT_EQ(reader.end(), ReadEnd::ReadError);
        EXPECT_EQ(reader.lineNumber(), 2u);
        ASSERT_NE(reader.failure(), nullptr);
        EXPECT_EQ(reader.failure()->code, FakeByteSource::kFailureCode);
        EXPECT_EQ(reader.failure()->reason, u"Input/output error");
    }
    // A failure before the first byte: nothing is read, and line 1 is named.
    FakeByteSource failingAtOnce(bytes, SIZE_MAX, 0);
    LineReader reader(failingAtOnce);
    RawLine line;
    EXPECT_FALSE(reader.Next(line));
    EXPECT_EQ(reader.end(), ReadEnd::ReadError);
    EXPECT_EQ(reader.lineNumber(), 1u);
}

}  // namespace
}  // namespace ql
