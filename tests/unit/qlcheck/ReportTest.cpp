/*
 * Runs qlcheck in process on menu texts held in memory and checks its exit status and pieces of
 * its text and JSON reports. RunWith stores the menu under one fixed name, builds a QlcheckSystem
 * over fakes and hands back status, report and error text. Holds then looks for fragments, so
 * parts of a report that no test names may change freely. The last test bypasses RunWith and gives
 * RunQlcheck a sink, to see how a report is split into pieces and what a refused write does. Fakes
 * are built inside each test, so no state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "CheckFakes.h"
#include "WarningFixtures.h"
#include "tools/qlcheck/report/TextReport.h"
#include "tools/qlcheck/wording/Wording.h"

namespace ql::testing {
namespace {

// A menu that cannot be opened is still a report and lands in out; error receives the complaints
// about the arguments.
struct Outcome {
    int exitCode;
    std::string out;
    std::string error;
};

// The menu is stored as menu.txt whatever args say, so naming another file, such as gone.txt, is
// how a test gets a missing one. No program, picture or directory is added to the file system, so
// paths inside the menu count as missing.
Outcome RunWith(const std::vector<std::u16string>& args, const std::string& menu, bool colour = false) {
    FakeConfigFiles api;
    api.AddFile(u"menu.txt", menu);
    FakeCheckFileSystem files;
    // The lambda and the system refer to api and files on this stack frame, so the run has to
    // finish before the function returns; only the copied results in Outcome leave it.
    QlcheckSystem system{[&](std::u16string_view path) { return api.OpenForReading(path); }, files, nullptr, colour};
    Outcome run;
    run.exitCode = RunQlcheck(args, system, run.out, run.error);
    return run;
}

// An empty piece is found in any text, so a check proves something only with a non-empty piece.
bool Holds(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

TEST(Qlcheck, ExitStatusSaysCleanWarningsOrNotOpened) {
    EXPECT_EQ(RunWith({u"menu.txt"}, "-c \"Menu\"\n").exitCode, kQlcheckClean);
    // In small letters the marker opens no block and gives one warning, which is enough to change
    // the status. The --json case below uses the same menu to show that the format does not affect
    // the status.
    EXPECT_EQ(RunWith({u"menu.txt"}, "[default]\n").exitCode, kQlcheckWarnings);
    EXPECT_EQ(RunWith({u"gone.txt"}, "").exitCode, kQlcheckNotOpened);
    EXPECT_EQ(RunWith({u"--json", u"-f", u"menu.txt"}, "[default]\n").exitCode, kQlcheckWarnings);
}

TEST(Qlcheck, FileArgumentIsReadAsTheLaunchersQuotedF) {
    for (const auto& args : std::vector<std::vector<std::u16string>>{
             {u"menu.txt"}, {u"-f", u"menu.txt"}, {u"--command-tail", u"-f\"menu.txt\" -x"}}) {
        const Outcome run = RunWith(args, "-c \"Menu\"\n");
        EXPECT_EQ(run.exitCode, kQlcheckClean);
        EXPECT_TRUE(Holds(run.out, "Caption      \"Menu\" (line 1)")) << run.out;
    }
    // Unquoted after a blank, the launcher looks for " menu.txt"; so does qlcheck.
    const Outcome unquoted = RunWith({u"--command-tail", u"-f menu.txt"}, "");
    EXPECT_EQ(unquoted.exitCode, kQlcheckNotOpened);
    EXPECT_TRUE(Holds(unquoted.out, "Menu file \" menu.txt\"")) << unquoted.out;
}

// Each bad argument is named, with what is wrong with it, in front of the usage text.
TEST(Qlcheck, ArgumentsItCannotUseAreAUsageErrorThatNamesThem) {
    // problem is the beginning of the error text, not the whole of it. Entries that end in a line
    // break pin the complete first line; the others leave the rest of that line open.
    const struct {
        std::vector<std::u16string> args;
        const char* problem;
    } cases[] = {
        {{}, "qlcheck: no menu file named\n"},
        {{u"--json"}, "qlcheck: no menu file named\n"},
        {{u"a.txt", u"--command-tail", u"-f x"}, "qlcheck: --command-tail -f x: one menu file at a time"},
        {{u"a.txt", u"b.txt", u"--preview", u"x.png"}, "qlcheck: --preview draws the screen of one menu"},
        {{u"--fleet", u"--command-tail", u"-f x"}, "qlcheck: --fleet reads menu files and folders"},
        {{u"-f", u"a.txt", u"--command-tail", u"-f x"}, "qlcheck: --command-tail -f x: one menu file at a time"},
        {{u"--colour", u"menu.txt"}, "qlcheck: --colour: no option of qlcheck\n"},
        {{u"menu.txt", u"--bogus"}, "qlcheck: --bogus: no option of qlcheck\n"},
        {{u"-f"}, "qlcheck: -f needs a file name\n"},
        {{u"--command-tail"}, "qlcheck: --command-tail needs a text\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunWith(c.args, "");
        EXPECT_EQ(run.exitCode, kQlcheckUsage);
        EXPECT_TRUE(run.out.empty());
        // With a start position of 0, rfind can match only at the very beginning, so a result of 0
        // means "starts with" and anything else comes back as npos.
        EXPECT_EQ(run.error.rfind(c.problem, 0), 0u) << run.error;
        // The line break in the searched piece makes sure the usage text starts on a line of its
        // own after the problem.
        EXPECT_TRUE(Holds(run.error, "\nusage: qlcheck")) << run.error;
    }
}

TEST(Qlcheck, HelpPrintsTheUsageAndSucceeds) {
    // The second case names a menu as well. That menu is an empty file, which would earn a warning
    // if it were checked, so the clean status shows that --help is answered first.
    for (const auto& args : std::vector<std::vector<std::u16string>>{{u"--help"}, {u"menu.txt", u"--help"}}) {
        const Outcome run = RunWith(args, "");
        EXPECT_EQ(run.exitCode, kQlcheckClean);
        EXPECT_EQ(run.out.rfind("usage: qlcheck", 0), 0u) << run.out;
        EXPECT_TRUE(run.error.empty());
    }
}

TEST(Qlcheck, MissingFileSaysWhyInTextAndJson) {
    // The two length limits differ by two, the pair of quotes put round a plain file argument: 125
    // + 2 = 127, the limit for an unquoted tail. So 126 characters fail as an argument. The first
    // case shows that a capital -F does not count as -f.
    const struct {
        std::vector<std::u16string> args;
        const char* text;
        const char* code;
    } cases[] = {
        {{u"--command-tail", u"-F \"menu.txt\""}, "The command tail holds no -f.", "no-file-option"},
        {{u"--command-tail", u"-f " + std::u16string(128, u'p')}, "longer than 127 characters", "path-too-long"},
        {{std::u16string(126, u'p')}, "longer than 125 characters", "path-too-long"},
        {{u"say \"hi\".txt"}, "The path holds a double quote", "quote-in-path"},
        {{u"gone.txt"}, "The file does not exist.", "not-found"},
        {{u""}, "The path is empty: it names no file.", "empty-path"},
        {{u"-f", u""}, "The path is empty: it names no file.", "empty-path"},
        {{u"--command-tail", u"-f \"  \""}, "The path is empty: it names no file.", "empty-path"},
    };
    for (const auto& c : cases) {
        const Outcome text = RunWith(c.args, "");
        EXPECT_EQ(text.exitCode, kQlcheckNotOpened);
        EXPECT_TRUE(Holds(text.out, c.text)) << text.out;
        std::vector<std::u16string> json = c.args;
        json.insert(json.begin(), u"--json");
        const Outcome run = RunWith(json, "");
        // The closing quote and comma after the code make it match as a whole value, so a longer
        // code that merely starts the same way would fail.
        EXPECT_TRUE(Holds(run.out, "{\"opened\":false,\"notOpened\":\"" + std::string(c.code) + "\",")) << run.out;
    }
    // A path of 125 characters between the quotes is still taken.
    EXPECT_TRUE(Holds(RunWith({std::u16string(125, u'p')}, "").out, "The file does not exist."));
}

// A path too long for the launcher is named whole: the report says which file it is about.
TEST(Qlcheck, ALongMenuPathIsNamedWhole) {
    // 6 + 6000 + 4 = 6010 characters, far over the launcher's limit. They are plain ASCII, so the
    // UTF-8 form has the same length.
    const std::u16string path = u"menus/" + std::u16string(6000, u'm') + u".txt";
    const std::string named = ToUtf8(path);
    // text and json differ only where JSON must escape: the quote after x gets a backslash there.
    // The second case shows blanks round the argument being dropped, the fourth that the path ends
    // at its closing quote and does not take in the -c that follows.
    const struct {
        std::vector<std::u16string> args;
        std::string text;  // between the quotes of the text report's first line
        std::string json;  // the JSON string's content
    } cases[] = {
        {{path}, named, named},
        {{u"  " + path + u" "}, named, named},
        {{u"x\"" + path}, "x\"" + named, "x\\\"" + named},
        {{u"--command-tail", u"-f \"" + path + u"\" -c \"A\""}, named, named},
        {{u"--command-tail", u"-f" + path}, named, named},
    };
    for (const auto& c : cases) {
        const Outcome text = RunWith(c.args, "");
        EXPECT_EQ(text.exitCode, kQlcheckNotOpened);
        // A failure prints just the first 80 characters, since the report holds a path of more
        // than 6000.
        EXPECT_TRUE(Holds(text.out, "Menu file \"" + c.text + "\", read with the command tail: "))
            << text.out.substr(0, 80);
        std::vector<std::u16string> json = c.args;
        json.insert(json.begin(), u"--json");
        const Outcome run = RunWith(json, "");
        EXPECT_TRUE(Holds(run.out, "\"configPath\":\"" + c.json + "\",")) << run.out.substr(0, 80);
    }
}

// Text from the file is quoted up to a fixed length, and the cut shows.
TEST(Qlcheck, LongTextFromTheFileIsQuotedInPart) {
    // The word has 1 + 4 * kExcerptLength characters. The dash counts towards the excerpt, so the
    // dash and kExcerptLength - 1 letters are expected, then an ellipsis (E2 80 A6 in UTF-8)
    // inside the closing quote.
    const std::u16string word = u"-" + std::u16string(kExcerptLength * 4, u'z');
    const Outcome run = RunWith({u"menu.txt"}, "-c \"A\" " + ToUtf8(word) + "\n");
    const std::string excerpt = "\"" + ToUtf8(word.substr(0, kExcerptLength)) + "\xE2\x80\xA6\" is no option";
    EXPECT_TRUE(Holds(run.out, excerpt)) << run.out;
    // Bounds the report as a whole, not just the one message checked above.
    EXPECT_LT(run.out.size(), 4096u);
    // Exactly the length of the excerpt is quoted whole.
    const std::u16string fits = u"-" + std::u16string(kExcerptLength - 1, u'z');
    EXPECT_TRUE(Holds(RunWith({u"menu.txt"}, "-c \"A\" " + ToUtf8(fits) + "\n").out, "\"" + ToUtf8(fits) + "\" is no"));
}

// The JSON report lists the first window calls and counts the rest.
TEST(Qlcheck, JsonListsTheFirstWindowCallsAndCountsTheRest) {
    std::string menu;
    // With the limit at 1000 this makes 1010 captions. The opening clear makes 1011 calls, of
    // which 1000 are listed and 11 counted. A repeated caption is no warning, so the status stays
    // clean.
    for (std::size_t n = 0; n < WarningList::kDefaultLimit + 10; ++n) menu += "-c \"x\"\n";
    const Outcome run = RunWith({u"--json", u"menu.txt"}, menu);
    EXPECT_EQ(run.exitCode, kQlcheckClean);
    // The opening SetCaptionText(""), then the first 999 captions are listed.
    EXPECT_TRUE(Holds(run.out, "[\"SetCaptionText\",\"x\"]],\"moreViewCalls\":11,\"encoding\":")) << run.out;
    // When nothing was cut the member is left out altogether instead of being written as 0.
    EXPECT_FALSE(Holds(RunWith({u"--json", u"menu.txt"}, "-c \"x\"\n").out, "moreViewCalls"));
}

TEST(TextReport, ShowsSettingsEntriesAvailabilityAndWarnings) {
    const Outcome run =
        RunWith({u"menu.txt"}, "-k \"0:64:128\"\n-q \"Quit\"\n" +
                                   Block("-m \"D:\\Apps\"\n-e \"K:\\Tools\\run.exe /fast\"\n-t \"Tools\"\n"
                                         "-r \"1280:1024\"\n") +
                                   "[default]\n");
    EXPECT_TRUE(Holds(run.out, "Background   0:64:128 (line 1)")) << run.out;
    EXPECT_TRUE(Holds(run.out, "Close text   \"Quit\" (line 2)"));
    EXPECT_TRUE(Holds(run.out, "Banner       (the built-in banner)"));
    EXPECT_TRUE(Holds(run.out, "1 \"Tools\" K:\\Tools\\run.exe /fast     D:\\Apps      1280x1024"));
    // The -m directory takes the place of K:, so K:\Tools\run.exe becomes D:\Apps\Tools\run.exe.
    // Its absence shows in this column but is not one of the two warnings counted below.
    EXPECT_TRUE(Holds(run.out, "D:\\Apps\\Tools\\run.exe no: program missing"));
    EXPECT_TRUE(Holds(run.out, "8 -"));
    EXPECT_TRUE(Holds(run.out, "Warnings (2)"));
    EXPECT_TRUE(Holds(run.out, "line 4: the K: directory \"D:\\Apps\" does not exist"));
    EXPECT_TRUE(Holds(run.out, "line 9: \"[default]\" is no block marker"));
    EXPECT_FALSE(Holds(run.out, "\x1b"));
}

TEST(TextReport, DefaultBackgroundAndNoWarnings) {
    // A comment line leaves the settings at their defaults without a warning; an empty file would
    // not do, because it is warned about.
    const Outcome run = RunWith({u"menu.txt"}, "! nothing\n");
    EXPECT_TRUE(Holds(run.out, "Background   232:232:232 (the default: no valid -k)")) << run.out;
    EXPECT_TRUE(Holds(run.out, "No warnings."));
}

TEST(TextReport, ColoursOnlyWhenAskedAndNeverFromTheFile) {
    // The literal is split before the b because a hex escape takes as many hex digits as follow:
    // \x9Bb would be read as one escape.
    const std::string menu =
        "-c \"a\x1b]0;owned\x07 \xC2\x9B"
        "b\"\n[default]\n";
    const Outcome colour = RunWith({u"menu.txt"}, menu, true);
    const Outcome plain = RunWith({u"menu.txt"}, menu, false);
    EXPECT_TRUE(Holds(colour.out, "\x1b[1mWindow\x1b[0m")) << colour.out;
    EXPECT_TRUE(Holds(colour.out, "\x1b[33mline 2\x1b[0m"));
    // Covers the escape byte inside the caption as well as the program's own colour codes.
    EXPECT_FALSE(Holds(plain.out, "\x1b"));
    // The file's own control characters (the file is UTF-8, so C2 9B is U+009B, C1 CSI) become '?'.
    EXPECT_TRUE(Holds(plain.out, "Caption      \"a?]0;owned? ?b\"")) << plain.out;
}

TEST(JsonReport, AddsTheWarningsAndCountsTheOnesLeftOut) {
    const Outcome run = RunWith({u"--json", u"menu.txt"}, "-e \"x\"\n");
    EXPECT_TRUE(Holds(run.out, ",\"warnings\":[{\"line\":1,\"code\":\"outside-block\",\"message\":\"-e stands outside"))
        << run.out;
    std::string many;
    for (int n = 0; n < 1003; ++n) many += "junk\n";
    const Outcome crowded = RunWith({u"--json", u"menu.txt"}, many);
    EXPECT_TRUE(
        Holds(crowded.out, "{\"line\":0,\"code\":\"more-warnings\",\"message\":\"3 more warnings are not listed\"}]}"));
}

// One menu's report goes out in one piece once it is whole; many menus' as each is checked, and
// a piece that cannot be written ends the run.
TEST(Qlcheck, TheReportGoesToTheSinkWholeForOneMenuAndMenuByMenuForMany) {
    FakeConfigFiles api;
    api.AddFile(u"menu.txt", "-c \"Menu\"\n");
    FakeCheckFileSystem files;
    QlcheckSystem system{[&](std::u16string_view path) { return api.OpenForReading(path); }, files};
    for (const bool json : {false, true}) {
        std::vector<std::u16string> args = {u"menu.txt"};
        if (json) args.insert(args.begin(), u"--json");
        std::vector<std::string> pieces;
        std::string error;
        // Each piece is copied into a string of its own so that the pieces can be compared after
        // the run.
        const ReportSink keep = [&](std::string_view piece) {
            pieces.emplace_back(piece);
            return true;
        };
        EXPECT_EQ(RunQlcheck(args, system, keep, error), kQlcheckClean);
        std::string whole;
        RunQlcheck(args, system, whole, error);
        EXPECT_EQ(pieces, std::vector<std::string>{whole});

        pieces.clear();
        // The arguments now name three menus, and the one that does not open decides the status of
        // the run.
        args.push_back(u"menu.txt");
        args.push_back(u"gone.txt");
        EXPECT_EQ(RunQlcheck(args, system, keep, error), kQlcheckNotOpened);
        // whole still holds the first report here, so the comparison below also relies on
        // RunQlcheck replacing the string's content and not appending to it.
        RunQlcheck(args, system, whole, error);
        EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), std::string()), whole);
        EXPECT_EQ(pieces.size() > 1, json) << "text waits for the summary's order; JSON streams each report";

        int calls = 0;
        const ReportSink full = [&](std::string_view) {
            ++calls;
            return false;
        };
        // The same arguments gave kQlcheckNotOpened above; a failed write takes precedence over
        // that.
        EXPECT_EQ(RunQlcheck(args, system, full, error), kQlcheckNotWritten);
        EXPECT_EQ(calls, 1) << "nothing is written after a failure";
    }
}

}  // namespace
}  // namespace ql::testing
