#include <gtest/gtest.h>

#include "Printers.h"

#include <string>
#include <vector>

#include "ConfigFakes.h"
#include "ViewCalls.h"
#include "config/ConfigurationReader.h"

namespace ql {
namespace {

using test::RecordingView;
using test::ViewCall;

using Calls = std::vector<ViewCall>;

// These helpers build the expected calls: method name, entry number if the call has one, and text.
// Tests compare whole lists, so an extra call or a changed order fails too.
ViewCall Caption(std::u16string text) { return {"SetCaptionText", std::nullopt, std::move(text)}; }
ViewCall CloseText(std::u16string text) { return {"SetCloseText", std::nullopt, std::move(text)}; }
ViewCall CloseImage(std::u16string path) { return {"ShowCloseImage", std::nullopt, std::move(path)}; }
ViewCall Banner(std::u16string path) { return {"ShowBannerImage", std::nullopt, std::move(path)}; }
ViewCall Title(std::int32_t entry, std::u16string title) { return {"SetEntryTitle", entry, std::move(title)}; }
ViewCall Missing(std::u16string path) { return {"ReportMissingConfiguration", std::nullopt, std::move(path)}; }

const Rgb kGrey{232, 232, 232};

class ReaderTest : public ::testing::Test {
protected:
    ReaderTest() {
        // Garbage in every record: the load must reset all of it.
        for (LaunchEntry& entry : entries) {
            entry.mapDirectory.assign(u"old");
            entry.programPath.assign(u"old");
            entry.programArgs.assign(u"old");
            entry.imagePath.assign(u"old");
            entry.launchFailed = 1;
            entry.available = 0;
            entry.displayWidth = 1;
            entry.displayHeight = 2;
        }
        // Neither 0 nor the last entry, so a load that does not start over at entry 0 is noticed.
        config.currentEntry = 5;
        config.configPath.assign(u"old");
    }

    void Load(std::u16string_view commandTail) { LoadConfiguration(commandTail, view, api, entries, config); }

    // Loads a file whose lines are joined with LF.
    void LoadLines(const std::vector<std::string>& lines) {
        // The last line gets its LF too; tests about other line ends or a missing one use
        // LoadBytes.
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\n";
        LoadBytes(bytes);
    }

    void LoadBytes(std::string bytes) {
        // Tests that load in a loop reuse this name and count on the newest bytes being read.
        api.AddFile(u"menu.txt", std::move(bytes));
        Load(u"-f \"menu.txt\"");
    }

    // An entry as the reset leaves it.
    static void ExpectReset(const LaunchEntry& entry) {
        EXPECT_TRUE(entry.mapDirectory.empty());
        EXPECT_TRUE(entry.programPath.empty());
        EXPECT_TRUE(entry.programArgs.empty());
        EXPECT_TRUE(entry.imagePath.empty());
        EXPECT_EQ(entry.launchFailed, 0);
        EXPECT_EQ(entry.available, 1);
        EXPECT_EQ(entry.displayWidth, 1024);
        EXPECT_EQ(entry.displayHeight, 768);
    }

    testing::FakeConfigFiles api;
    RecordingView view;
    LaunchEntries entries;
    LauncherConfig config;
};

TEST_F(ReaderTest, TakesTheConfigPathFromTheCommandTail) {
    struct Case {
        std::u16string tail;
        std::u16string configPath;
    };
    const std::u16string longest(127, u'p');
    const Case cases[] = {
        {u"-f \"C:\\Menus\\main.txt\"", u"C:\\Menus\\main.txt"},
        {u"-f\"C:\\Menus\\main.txt\"", u"C:\\Menus\\main.txt"},
        {u"-fC:\\Menus\\main.txt", u"C:\\Menus\\main.txt"},
        {u"-f C:\\Menus\\main.txt", u" C:\\Menus\\main.txt"},
        {u"-f \"C:\\Menus\\main.txt\" -x \"other\" more", u"C:\\Menus\\main.txt"},
        {u"/q -f \"  main.txt \"", u"main.txt"},
        {u"-f \"C:\\Menus\\main.txt", u" \"C:\\Menus\\main.txt"},
        {u"", u""},
        {u"-F \"C:\\Menus\\main.txt\"", u""},
        {u"-f" + longest, longest},
        // Too long for a text field: ignored, never cut to some other file's name.
        {u"-f " + longest, u""},
        {u"-f \"" + std::u16string(126, u'p') + u"\"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::Utf8Of(c.tail));
        api.openedPaths.clear();
        Load(c.tail);
        EXPECT_EQ(config.configPath, c.configPath);
        EXPECT_EQ(api.openedPaths, std::vector<std::u16string>{c.configPath});
    }
}

TEST_F(ReaderTest, AFileThatCannotBeOpenedIsReportedAndNothingElseHappens) {
    Load(u"-f \"C:\\Menus\\gone.txt\"");
    // The report is the only call: not even the empty caption is sent, which a file that opens
    // does cause.
    EXPECT_EQ(view.calls(), (Calls{Missing(u"C:\\Menus\\gone.txt")}));
    EXPECT_FALSE(config.background);  // no colour: the window keeps the platform's
    EXPECT_EQ(config.currentEntry, 0);
    for (const LaunchEntry& entry : entries) ExpectReset(entry);

    Load(u"-F \"menu.txt\"");
    // The capital -F is not recognised, so the path is empty and is reported as such.
    EXPECT_EQ(view.calls().back(), Missing(u""));
}

TEST_F(ReaderTest, AFileWithoutOptionsEmptiesTheCaptionAndChoosesTheGreyBackground) {
    LoadBytes("! a comment\n\n   \t\r\n  ! indented comment\n");
    // A load sends this empty caption before the file's own options, so the full call lists in the
    // tests below start with it too.
    EXPECT_EQ(view.calls(), (Calls{Caption(u"")}));
    EXPECT_EQ(config.background, kGrey);
    for (const LaunchEntry& entry : entries) ExpectReset(entry);
}

TEST_F(ReaderTest, WorkedExample) {
    LoadLines({
        R"(-k "0:64:128")",
        "[Default]",
        R"(-e "K:\Tools\run.exe /fast")",
        R"(-m "D:\Apps")",
        R"(-t "Tools")",
        R"(-r "1280:1024")",
        "[DefaultEnd]",
        "[Default]",
        R"(-e "C:\Game\game.exe")",
        "[DefaultEnd]",
    });
    EXPECT_EQ(config.background, (Rgb{0, 64, 128}));
    EXPECT_EQ(view.calls(), (Calls{Caption(u""), Title(0, u"Tools")}));

    EXPECT_EQ(entries[0].mapDirectory, u"D:\\Apps");
    EXPECT_EQ(entries[0].programPath, u"K:\\Tools\\run.exe");
    // The program text is split at the blank when [DefaultEnd] is read; a block that is never
    // closed keeps it in one piece.
    EXPECT_EQ(entries[0].programArgs, u"/fast");
    EXPECT_TRUE(entries[0].imagePath.empty());
    EXPECT_EQ(entries[0].displayWidth, 1280);
    EXPECT_EQ(entries[0].displayHeight, 1024);

    EXPECT_EQ(entries[1].programPath, u"C:\\Game\\game.exe");
    EXPECT_TRUE(entries[1].programArgs.empty());
    EXPECT_TRUE(entries[1].mapDirectory.empty());
    EXPECT_EQ(entries[1].displayWidth, 1024);
    EXPECT_EQ(entries[1].displayHeight, 768);

    for (int i = 2; i < kEntryCount; ++i) ExpectReset(entries[i]);
    // Each [DefaultEnd] moves on by one, so two blocks lead from 0 to 2, an entry no block has
    // filled.
    EXPECT_EQ(config.currentEntry, 2);
}

TEST_F(ReaderTest, ModeSetsTheEntryThatIsCurrentOnItsLine) {
    LoadLines({
        R"(-r "800:600")",  // before any block: entry 0
        "[Default]",
        "[DefaultEnd]",
        R"(-r "1280:1024")",  // between blocks: the next block's entry
        "[Default]",
        "[DefaultEnd]",
        "[Default]",
        R"(-r "1600:1200")",
        R"(-r "640:480" -r "1920:1080")",
        "[DefaultEnd]",
    });
    EXPECT_EQ(entries[0].displayWidth, 800);
    // The mode was set before this entry's block opened, so [Default] must not put the size back
    // to 1024 by 768.
    EXPECT_EQ(entries[1].displayWidth, 1280);
    EXPECT_EQ(entries[1].displayHeight, 1024);
    // A later line overwrites; on one line only the first -r counts.
    EXPECT_EQ(entries[2].displayWidth, 640);
    EXPECT_EQ(entries[2].displayHeight, 480);
}

TEST_F(ReaderTest, BlockMarkersMoveTheCurrentEntry) {
    LoadLines({
        R"(-e "C:\outside.exe")",  // no block yet: ignored
        "[DefaultEnd]",            // before any block: entry 0 is passed over
        "[Default]", R"(-e "C:\a\one.exe")", R"(-t "First")",
        "[Default]",  // again inside the open block: same entry, title emptied
        R"(-t "Second")", R"(-b "one.bmp")", "[DefaultEnd]", "[Default]", R"(-e "K:\open\run.exe /x")",  // never closed
    });
    // The stray [DefaultEnd] moves from entry 0 to 1, so the first real block fills entry 1.
    ExpectReset(entries[0]);
    EXPECT_EQ(entries[1].programPath, u"C:\\a\\one.exe");
    EXPECT_EQ(entries[1].imagePath, u"one.bmp");
    // Without a [DefaultEnd] the split never happens: the argument stays in programPath and
    // programArgs stays empty.
    EXPECT_EQ(entries[2].programPath, u"K:\\open\\run.exe /x");
    EXPECT_TRUE(entries[2].programArgs.empty());
    // "Second" gets through only because the repeated [Default] emptied the stored title;
    // otherwise "First" would have kept its place. The emptying itself makes no call.
    EXPECT_EQ(view.calls(), (Calls{Caption(u""), Title(1, u"First"), Title(1, u"Second")}));
    EXPECT_EQ(config.currentEntry, 2);
}

TEST_F(ReaderTest, BlocksAfterTheEighthFillEntrySevenAgain) {
    std::vector<std::string> lines;
    for (int block = 0; block < 9; ++block) {
        const std::string n = std::to_string(block);
        lines.push_back("[Default]");
        lines.push_back(R"(-e "C:\p\prog)" + n + R"(.exe /arg)" + n + "\"");
        lines.push_back(R"(-t "Title)" + n + "\"");
        // Only the ninth block carries a mode and a picture, so finding them in entry 7 proves
        // that it wrote there.
        lines.push_back(block == 8 ? R"(-r "1280:1024" -b "late.bmp")" : "");
        lines.push_back("[DefaultEnd]");
    }
    LoadLines(lines);
    EXPECT_EQ(entries[7].programPath, u"C:\\p\\prog7.exe");
    // The eighth block's end splits off /arg7. The ninth block's -e is ignored because the path is
    // already filled, and its end then splits "C:\p\prog7.exe", which has no blank and so yields
    // empty arguments.
    EXPECT_TRUE(entries[7].programArgs.empty());   // split a second time by the ninth block's end
    EXPECT_EQ(entries[7].imagePath, u"late.bmp");  // still empty, so the ninth block fills it
    EXPECT_EQ(entries[7].displayWidth, 1280);
    EXPECT_EQ(entries[6].programArgs, u"/arg6");
    // The title differs from the path: [Default] empties it, so the ninth block's title is
    // accepted.
    EXPECT_EQ(view.calls().back(), Title(7, u"Title8"));
    // The empty caption plus nine titles; an entry's picture makes no call.
    EXPECT_EQ(view.calls().size(), 10u);
    // Seven block ends lead from 0 to 7, and the last two leave it there.
    EXPECT_EQ(config.currentEntry, 7);
}

TEST_F(ReaderTest, TheFirstValidColourWinsAndWithoutOneTheBackgroundIsGrey) {
    // The first list skips 300 as out of range, takes 0:0:255 and ignores the valid colour after
    // it. The second has only invalid forms: out of range, empty, two parts, no quotes, and a
    // word. The third shows that black counts as a chosen colour, not as none.
    const struct {
        std::vector<std::string> lines;
        Rgb background;
    } cases[] = {
        {{R"(-k "300:0:0")", R"(-k "0:0:255")", R"(-k "0:255:0")"}, Rgb{0, 0, 255}},
        {{R"(-k "300:0:0")", R"(-k "")", R"(-k "1:2")", R"(-k 1:2:3)", R"(-k "1:2:256")", R"(-k "grey")"}, kGrey},
        {{R"(-k "0:0:0")"}, Rgb{0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.front());
        // The settings are shared by all the cases, so the colour is cleared to keep one case's
        // result from passing for the next one's.
        config.background.reset();
        LoadLines(c.lines);
        EXPECT_EQ(config.background, c.background);
    }
}

// A view that notes the background colour as it stands when each picture is shown.
class FakePictureBackgroundLauncherView : public RecordingView {
public:
    explicit FakePictureBackgroundLauncherView(const LauncherConfig& config) : config_(config) {}
    void ShowCloseImage(std::u16string_view path) override {
        seen.push_back(config_.background);
        RecordingView::ShowCloseImage(path);
    }
    void ShowBannerImage(std::u16string_view path) override {
        seen.push_back(config_.background);
        RecordingView::ShowBannerImage(path);
    }
    std::vector<std::optional<Rgb>> seen;

private:
    const LauncherConfig& config_;
};

// The window lays a picture over the colour that stands when its line is read, so the
// settings hold a valid -k from its line on, and nothing chosen before it.
TEST_F(ReaderTest, TheBackgroundIsChosenOnTheLineOfItsColour) {
    FakePictureBackgroundLauncherView pictures(config);
    api.AddFile(u"menu.txt", "-x \"a.bmp\"\n-k \"9:8:7\"\n-h \"b.bmp\"\n-k \"1:1:1\"\n-x \"c.bmp\"\n");
    LoadConfiguration(u"-f \"menu.txt\"", pictures, api, entries, config);
    const Rgb chosen{9, 8, 7};
    EXPECT_EQ(pictures.seen, (std::vector<std::optional<Rgb>>{std::nullopt, chosen, chosen}));
}

TEST_F(ReaderTest, EveryNonEmptyGlobalTextGoesToTheView) {
    LoadLines({
        R"(-c "One")",
        R"(-c "Two")",
        R"(-c "  ")",
        R"(-q "Exit" -x "close.bmp")",
        R"(-h "banner.bmp")",
        R"(-x "")",
        R"(-h "second.bmp")",
    });
    // Repeated global options each reach the view, with no first-value rule as in blocks. The
    // blank caption is empty after its trim, so like the empty -x it causes no call.
    EXPECT_EQ(view.calls(), (Calls{Caption(u""), Caption(u"One"), Caption(u"Two"), CloseText(u"Exit"),
                                   CloseImage(u"close.bmp"), Banner(u"banner.bmp"), Banner(u"second.bmp")}));
}

TEST_F(ReaderTest, OneLineCallsTheViewInAFixedOrder) {
    // The options stand in the reverse of the expected order, so calls made in the order of the
    // text would fail. The line is inside a block because -t needs one; the global options work
    // there as well.
    LoadLines({"[Default]", R"(-t "T" -h "h.bmp" -x "x.bmp" -q "Q" -c "C")"});
    EXPECT_EQ(view.calls(), (Calls{Caption(u""), Caption(u"C"), CloseText(u"Q"), CloseImage(u"x.bmp"), Banner(u"h.bmp"),
                                   Title(0, u"T")}));
}

TEST_F(ReaderTest, FirstNonEmptyBlockValueWins) {
    LoadLines({
        "[Default]",
        R"(-t "")",
        R"(-t "Tools")",
        R"(-t "Third")",
        R"(-e "")",
        R"(-e "C:\first.exe")",
        R"(-e "C:\second.exe")",
        R"(-m "D:\one")",
        R"(-m "D:\two")",
        "[DefaultEnd]",
    });
    // An empty -t still calls the view, unlike an empty global text, but it leaves the title open
    // for "Tools". "Third" then finds it filled and makes no call.
    EXPECT_EQ(view.calls(), (Calls{Caption(u""), Title(0, u""), Title(0, u"Tools")}));
    EXPECT_EQ(entries[0].programPath, u"C:\\first.exe");
    EXPECT_EQ(entries[0].mapDirectory, u"D:\\one");
}

TEST_F(ReaderTest, MarkersMustBeExactAfterTheTrim) {
    LoadLines({
        "[default]",
        R"(-e "C:\lower.exe")",
        "[Default] extra",
        R"(-e "C:\extra.exe")",
        "\t [Default] \xA0\r",
        R"(-e "C:\trimmed.exe")",
    });
    // Had either inexact marker opened a block, its -e would have come first and kept the field.
    // The trim removes the tab, the blanks, the byte A0 and the CR around the last marker.
    EXPECT_EQ(entries[0].programPath, u"C:\\trimmed.exe");
}

TEST_F(ReaderTest, CommentsStartWithAnExclamationMarkAfterTheTrim) {
    LoadLines({" \t! -c \"hidden\"", R"(-c "shown ! not a comment")"});
    EXPECT_EQ(view.calls(), (Calls{Caption(u""), Caption(u"shown ! not a comment")}));
}

TEST_F(ReaderTest, AnOptionNameInsideAValueIsFoundToo) {
    LoadLines({"[Default]", R"(-e "K:\my-cat\run.exe" -b "cat.bmp")"});
    EXPECT_EQ(entries[0].programPath, u"K:\\my-cat\\run.exe");
    EXPECT_EQ(entries[0].imagePath, u"cat.bmp");
    // The search for -c hits "my-cat" and takes the text between the next two quotes. These are
    // the one closing the -e value and the one opening the -b value, so the caption is " -b "
    // trimmed to "-b".
    EXPECT_EQ(view.calls(), (Calls{Caption(u""), Caption(u"-b")}));
}

TEST_F(ReaderTest, CrOnlyLineEndsMakeOneLine) {
    LoadBytes("-c \"First\"\r[Default]\r-e \"C:\\x.exe\"\r-r \"800:600\"\r-c \"Second\"\r[DefaultEnd]\r");
    // For each option the first match in the single long line counts, so "Second" is never seen.
    // The markers are not lines of their own, so no block opens and -e is ignored.
    EXPECT_EQ(view.calls(), (Calls{Caption(u""), Caption(u"First")}));
    EXPECT_EQ(entries[0].displayWidth, 800);
    EXPECT_TRUE(entries[0].programPath.empty());
    EXPECT_EQ(config.currentEntry, 0);
}

TEST_F(ReaderTest, AByteOrderMarkIsNoCharacterOfTheFirstLine) {
    LoadBytes("\xEF\xBB\xBF[Default]\n-e \"C:\\a.exe\"\n[DefaultEnd]\n[Default]\n-e \"C:\\b.exe\"\n");
    // If the mark stayed in the line, the first [Default] would not match exactly and this path
    // would be ignored.
    EXPECT_EQ(entries[0].programPath, u"C:\\a.exe");
    EXPECT_EQ(entries[1].programPath, u"C:\\b.exe");
}

TEST_F(ReaderTest, EndOfFileByteAndNulLineEndTheReadingWithTheBlockStillOpen) {
    // The length is given for the NUL because a string built from the bare literal would be empty
    // and the file would simply read on.
    for (const std::string& end : {std::string("\x1A"), std::string("\0", 1)}) {
        LoadBytes("[Default]\n-e \"C:\\p\\run.exe /x\"\n" + end + "[DefaultEnd]\n-c \"late\"\n");
        // The argument is still attached, which shows that the [DefaultEnd] behind the end byte
        // was not acted on.
        EXPECT_EQ(entries[0].programPath, u"C:\\p\\run.exe /x");
        EXPECT_TRUE(entries[0].programArgs.empty());
        EXPECT_EQ(config.currentEntry, 0);
        EXPECT_EQ(view.calls().back(), Caption(u""));
        // Grey is chosen even when reading stops early.
        EXPECT_EQ(config.background, kGrey);
    }
}

TEST_F(ReaderTest, AValueTooLongForItsFieldIsIgnoredNotCut) {
    // As a quoted value, 126 characters are already too many, so the caption is refused; the
    // program path has three more in front.
    const std::string tooLong(126, 'x');
    LoadLines({
        "[Default]",
        "-e \"C:\\" + tooLong + "\"",  // ignored, so the field stays empty
        R"(-e "C:\short.exe")",
        "-c \"" + tooLong + "\"",
    });
    EXPECT_EQ(entries[0].programPath, u"C:\\short.exe");
    EXPECT_EQ(view.calls(), (Calls{Caption(u"")}));
}

TEST_F(ReaderTest, LongLinesAreReadWhole) {
    // Put on both sides, so the line exceeds 200000 characters and the option lies far from either
    // end.
    const std::string padding(100000, ' ');
    LoadLines({"[Default]", padding + R"(-e "C:\far.exe")" + padding});
    EXPECT_EQ(entries[0].programPath, u"C:\\far.exe");
}

}  // namespace
}  // namespace ql
