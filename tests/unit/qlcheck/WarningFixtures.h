/*
 * Supplies two constant tables of menu texts, one that must raise a warning and one that must not,
 * for tests to loop over. Block and NineBlocks assemble the repeated parts, and the expected line
 * numbers count the marker lines they add. A test has to call AddFixtureFiles on its fake file
 * system before checking the menus; without D:\Apps, for example, the worked example would gain a
 * warning about its K: directory.
 */
#pragma once
// Small menu files, each with the one warning it must produce (line and code) and a piece of
// its message that matters; and menu files that must produce none. The files they name are
// made by AddFixtureFiles.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "CheckFakes.h"

namespace ql::testing {

using namespace std::string_literals;

struct WarningFixture {
    const char* name;
    // Held as std::string because some menus contain NUL bytes. Those are written with the s
    // suffix, which keeps the full length; a plain literal would be cut at the first NUL.
    std::string file;
    // Counts from 1. The empty file has no line, so its warning carries 0.
    std::uint64_t line;
    const char* code;
    const char* mention;  // a piece of the message
    // GoogleTest finds this through the argument's type and prints the name, not the raw bytes of
    // the menu.
    friend void PrintTo(const WarningFixture& fixture, std::ostream* out) { *out << fixture.name; }
};

inline std::string Block(const std::string& lines) { return "[Default]\n" + lines + "[DefaultEnd]\n"; }

inline std::string NineBlocks() {
    std::string file;
    for (int n = 1; n <= 9; ++n) file += Block("-t \"T" + std::to_string(n) + "\"\n");
    return file;
}

// Built on the first call and kept until the program ends, so the reference and the name pointers
// stay valid for the callers.
inline const std::vector<WarningFixture>& WarningFixtures() {
    static const std::vector<WarningFixture> fixtures = {
        {"BlockOptionOutsideBlock", "-e \"C:\\a.exe\"\n", 1, "outside-block", "-e stands outside a block"},
        {"SecondProgramIgnored", Block("-e \"C:\\a.exe\"\n-e \"C:\\b.exe\"\n"), 3, "already-set",
         "already has the program \"C:\\a.exe\" from line 2"},
        {"SecondTitleIgnored", Block("-t \"A\"\n-t \"B\"\n"), 3, "already-set", "the title \"A\""},
        {"ColourOutOfRange", "-k \"300:0:0\"\n", 1, "invalid-colour", "300 is out of range (0 to 255)"},
        {"SecondValidColourIgnored", "-k \"1:2:3\"\n-k \"4:5:6\"\n", 2, "already-set",
         "the background colour \"1:2:3\" from line 1"},
        {"OptionInsideValue", Block("-e \"K:\\my-cat\\run.exe\" -b \"cat.bmp\"\n"), 2, "option-in-word",
         "inside the value \"K:\\my-cat\\run.exe\" (the first -c on a line counts, wherever it stands) and takes "
         "\"-b\""},
        {"OptionStartsLongerWord", "-color \"0:0:0\"\n", 1, "option-in-word", "inside the word \"-color\""},
        {"OptionInsideWord", "x-q \"Quit\"\n", 1, "option-in-word", "inside the word \"x-q\""},
        {"ValueTooLong", "-c \"" + std::string(126, 'v') + "\"\n", 1, "value-too-long", "126 characters"},
        {"ColourBlankBeforeColon", "-k \"0 :128:255\"\n", 1, "invalid-colour", "white space in front of a colon"},
        {"ColourNotANumber", "-k \"red\"\n", 1, "invalid-colour", "not a number"},
        {"ModeSquare", Block("-r \"1024:1024\"\n"), 2, "invalid-mode", "square"},
        {"ModeHigherThanWide", Block("-r \"768:1024\"\n"), 2, "invalid-mode", "higher than wide"},
        {"ModeWithX", Block("-r \"1280x1024\"\n"), 2, "invalid-mode", "\"x1024\" stands where a colon belongs"},
        {"ModeBetweenBlocks", Block("-t \"A\"\n") + "-r \"800:600\"\n" + Block("-t \"B\"\n"), 4, "mode-outside-block",
         "the screen mode of entry 2"},
        {"EndWithoutStart", "[DefaultEnd]\n" + Block("-t \"A\"\n"), 1, "stray-block-end",
         "the next block fills entry 2"},
        {"EndAfterTheEighthBlock", NineBlocks().substr(0, NineBlocks().rfind("[Default]\n")) + "[DefaultEnd]\n", 25,
         "stray-block-end", "empties its arguments"},
        {"BlockOpenAtEnd", "-c \"x\"\n[Default]\n-e \"C:\\a\\run.exe /x\"\n", 2, "block-open", "never closed"},
        {"SecondStartInsideBlock", "[Default]\n-t \"A\"\n[Default]\n[DefaultEnd]\n", 3, "block-reopened",
         "opened at line 1"},
        {"NinthBlock", NineBlocks(), 25, "extra-block", "falls on entry 8"},
        {"MarkerInSmallLetters", "[default]\n", 1, "not-a-marker", "\"[default]\" is no block marker"},
        {"MarkerWithTrailingText", "[Default] tools\n", 1, "not-a-marker", "no block marker"},
        {"CrOnlyLineEnds", "-c \"A\"\r-q \"B\"\r", 1, "cr-line-end", "one long line"},
        {"Utf8NotUtf8Later", "-c \"\xC3\xA9\"\n" + std::string(66000, '!') + "\n-q \"\xE9\"\n", 3, "undecodable",
         "bytes on this line are not UTF-8, though the file is read as UTF-8, no mark"},
        {"Utf8InAnsi", "-c \"\xE9\"\n-q \"\xC3\xA9\"\n", 2, "utf8-in-ansi",
         "read as ANSI code page 1252 (no mark, and line 1 is not UTF-8)"},
        {"Utf16LoneSurrogate", "\xFF\xFE-\0c\0 \0\"\0\x00\xD8\"\0"s, 1, "undecodable", "surrogate"},
        {"Utf16WithoutMark", "-\0c\0 \0\"\0A\0\"\0\r\0\n\0"s, 1, "utf16", "UTF-16"},
        {"Utf16BigEndian", "\0-\0c\0 \0\"\0A\0\"\0\r\0\n"s, 1, "utf16", "UTF-16"},
        {"EndOfFileByte", "-c \"A\"\n\x1A-q \"B\"\n", 1, "eof-byte", "0x1A"},
        {"EndOfFileByteFirst", "\x1A-c \"A\"\n", 1, "eof-byte", "the file starts with a byte 0x1A"},
        {"EmptyFile", "", 0, "empty-file", "the file is empty"},
        {"NulInLine", "-c \"A\"\0junk\n"s, 1, "nul-byte", "NUL"},
        {"NulStartsLine", "-c \"A\"\n\0-q \"B\"\n"s, 1, "nul-line", "nothing from there on is read"},
        {"UnknownCapital", "-c \"A\" -X \"x.bmp\"\n", 1, "unknown-option", "did you mean -x?"},
        {"UnknownLetter", "-z \"A\"\n", 1, "unknown-option", "\"-z\" is no option"},
        {"UnknownAfterValue", Block("-e \"C:\\a.exe\" -fast\n"), 2, "unknown-option", "\"-fast\""},
        {"NoQuotedValue", "-c Main\n", 1, "no-quoted-value", "-c is not followed by a value in double quotes"},
        {"EmptyValue", "-q \"  \"\n", 1, "empty-value", "-q has an empty value"},
        {"FreeText", "Main menu\n", 1, "ignored-line", "comment lines start with !"},
    };
    return fixtures;
}

// The files the fixtures name, all in order (any other path is missing).
inline void AddFixtureFiles(FakeCheckFileSystem& files) {
    // cat.bmp belongs to OptionInsideValue, c.bmp to RepeatedCaptionAndImages and D:\Apps to
    // WorkedExample. A new fixture that names a picture or directory expected to exist needs it
    // added here.
    files.File(u"cat.bmp").File(u"c.bmp").Directory(u"D:\\Apps");
}

// Needs no expected values: the result for such a menu is an empty list of warnings.
struct CleanFixture {
    const char* name;
    std::string file;
    friend void PrintTo(const CleanFixture& fixture, std::ostream* out) { *out << fixture.name; }
};

inline const std::vector<CleanFixture>& CleanFixtures() {
    // Many of these sit just beside a warning: 125 characters where 126 are too many, eight blocks
    // where nine are too many. An empty title does not count as set, so the title after it is no
    // repeat, and a second caption is accepted where a second title would be warned about. The
    // bytes E9, 96 and 80 in Windows1252 are not valid UTF-8 where they stand.
    static const std::vector<CleanFixture> fixtures = {
        {"CommentsAndBlankLines", "! menu\n  \t! indented comment\n\n   \n"},
        {"WorkedExample", "-k \"0:64:128\"\r\n" +
                              Block("-e \"K:\\Tools\\run.exe /fast\"\n-m \"D:\\Apps\"\n-t \"Tools\"\n"
                                    "-r \"1280:1024\"\n") +
                              Block("-e \"C:\\Game\\game.exe\"\n")},
        {"EmptyTitleThenTitle", Block("-t \"\"\n-t \"Tools\"\n")},
        {"LongestValue", "-c \"" + std::string(125, 'v') + "\"\n"},
        {"DashesInsideValues", Block("-e \"C:\\x\\run.exe -fast -X\" -t \"a - b\"\n")},
        {"SeveralOptionsOnALine",
         "-c \"Menu\" -q \"Quit\" -k \"1:2:3\"\n" + Block("-t \"A\" -e \"C:\\a.exe\" -r \"800:600\"\n")},
        {"EqualsAndWordsBeforeValue", "-c = caption \"Menu\"\n"},
        {"EightBlocks", NineBlocks().substr(0, NineBlocks().rfind("[Default]\n"))},
        {"RepeatedCaptionAndImages", "-c \"A\"\n-c \"B\"\n-x \"c.bmp\"\n-x \"c.bmp\"\n"},
        {"Utf8WithMark", "\xEF\xBB\xBF[Default]\n-t \"\xC3\xA9\"\n[DefaultEnd]\n"},
        {"Utf16WithMark", "\xFF\xFE-\0c\0 \0\"\0A\0\"\0\r\0\n\0"s},
        {"Windows1252", "-c \"Caf\xE9 \x96 \x80\"\n"},
    };
    return fixtures;
}

}  // namespace ql::testing
