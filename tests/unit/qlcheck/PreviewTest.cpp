// qlcheck --preview apart from Windows: its options, what it hands the drawing side, and its
// exit status when there is none or when the picture fails.
#include <gtest/gtest.h>

#include <map>

#include "CheckFakes.h"
#include "Printers.h"
#include "ViewCallPrinters.h"
#include "tools/qlcheck/preview/PreviewRequest.h"
#include "tools/qlcheck/preview/PreviewViews.h"
#include "tools/qlcheck/wording/Utf8.h"

namespace ql::testing {
namespace {

// Both sides must lie from 1 to 4096 and be written in plain digits around one small x. Leading
// zeros are allowed and do not mean octal: 0640x0480 is 640 by 480.
TEST(PreviewRequest, ScreenSizeIsTwoDecimalSidesWithinBounds) {
    const struct {
        std::u16string_view text;
        std::optional<PixelSize> size;
    } cases[] = {
        {u"1024x768", PixelSize{1024, 768}},
        {u"1x1", PixelSize{1, 1}},
        {u"4096x4096", PixelSize{4096, 4096}},
        {u"0640x0480", PixelSize{640, 480}},
        {u"4097x768", std::nullopt},
        {u"0x768", std::nullopt},
        {u"1024X768", std::nullopt},
        {u"1024x", std::nullopt},
        {u"x768", std::nullopt},
        {u"1024", std::nullopt},
        {u"-1x768", std::nullopt},
        {u"1024x768x2", std::nullopt},
        {u" 1024x768", std::nullopt},
        {u"99999x1", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<PixelSize> size = ParseScreenSize(c.text);
        EXPECT_EQ(size.has_value(), c.size.has_value()) << ToUtf8(c.text);
        // Both sides are tested because a mismatch above does not stop the loop, and reading an
        // empty optional is undefined.
        if (size && c.size) {
            EXPECT_TRUE(*size == *c.size) << ToUtf8(c.text);
        }
    }
}

TEST(PreviewRequest, PictureKindComesFromTheEndingInAnyCase) {
    EXPECT_EQ(PictureFormatFor(u"out.png"), PictureFormat::Png);
    EXPECT_EQ(PictureFormatFor(u"C:\\Menus\\Site.PnG"), PictureFormat::Png);
    EXPECT_EQ(PictureFormatFor(u"out.BMP"), PictureFormat::Bmp);
    EXPECT_EQ(PictureFormatFor(u".bmp"), PictureFormat::Bmp);
    // The last ending decides, and its dot is needed: out.png.txt and outpng are both refused.
    for (std::u16string_view other : {u"out.gif", u"out.png.txt", u"outpng", u"png", u""}) {
        EXPECT_FALSE(PictureFormatFor(other)) << ToUtf8(other);
    }
}

// Each call the reader makes reaches the report's view and the window's, unchanged.
TEST(PreviewViews, BothViewsForwardEveryCallToBoth) {
    // The lambdas capture nothing, so they convert to plain function pointers and each row can
    // pair a call with the record it must leave.
    const struct {
        void (*call)(LauncherView&);
        ViewCall made;
    } cases[] = {
        {[](LauncherView& v) { v.SetCaptionText(u"Menu"); }, {"SetCaptionText", std::nullopt, u"Menu"}},
        {[](LauncherView& v) { v.SetCloseText(u"Leave"); }, {"SetCloseText", std::nullopt, u"Leave"}},
        {[](LauncherView& v) { v.ShowCloseImage(u"x.bmp"); }, {"ShowCloseImage", std::nullopt, u"x.bmp"}},
        {[](LauncherView& v) { v.ShowBannerImage(u"h.png"); }, {"ShowBannerImage", std::nullopt, u"h.png"}},
        {[](LauncherView& v) { v.SetEntryTitle(7, u"Mail"); }, {"SetEntryTitle", 7, u"Mail"}},
        {[](LauncherView& v) { v.ReportMissingConfiguration(u"gone.txt"); },
         {"ReportMissingConfiguration", std::nullopt, u"gone.txt"}},
    };
    for (const auto& c : cases) {
        RecordingView first;
        RecordingView second;
        BothViews both(first, second);
        c.call(both);
        // Comparing with a list of one also catches a call that is forwarded twice or brings
        // another along.
        EXPECT_EQ(first.calls(), std::vector<ViewCall>{c.made});
        EXPECT_EQ(second.calls(), std::vector<ViewCall>{c.made});
    }
}

// The preview's window: records the reader's calls and the background colour of the followed
// settings as it stands at each.
class FakeFollowingLauncherView : public RecordingView {
public:
    // Takes note of the colour before recording the call, so backgrounds and calls() stay in step
    // for the two overridden calls. The other calls are recorded without a colour.
    void SetCaptionText(std::u16string_view text) override {
        Note();
        RecordingView::SetCaptionText(text);
    }
    void SetEntryTitle(std::int32_t entryIndex, std::u16string_view title) override {
        Note();
        RecordingView::SetEntryTitle(entryIndex, title);
    }

    // Not owned. It stays null until Follow is called, and the settings must outlive the calls
    // made on this view.
    const LauncherConfig* followed = nullptr;
    std::vector<std::optional<Rgb>> backgrounds;

private:
    void Note() {
        // ADD_FAILURE yields void, so it can be returned here. Leaving at once keeps the null
        // pointer from being read in the next line.
        if (followed == nullptr) return ADD_FAILURE() << "the window is filled before it follows the settings";
        backgrounds.push_back(followed->background);
    }
};

// Records what qlcheck hands the drawing side; the window's view records the reader's calls.
class FakeMenuPreview : public MenuPreview {
public:
    LauncherView* Prepare(const PreviewRequest& request, std::string& error) override {
        // Stored before the failure branch, so a Prepare that is told to fail still shows which
        // request it got.
        prepared = request;
        if (!prepareError.empty()) {
            error = prepareError;
            return nullptr;
        }
        // Points at a member, so the preview object must outlive the run that fills the window.
        return &window;
    }
    // Keeps the address and not a copy, so the window sees each change the reader makes later.
    void Follow(const LauncherConfig& settings) override { window.followed = &settings; }
    // Notes the first entry's program and the final background, then succeeds exactly when
    // finishError is empty. The entry and colour are recorded on failure too.
    bool Finish(LaunchEntries& entries, const LauncherConfig& config, std::string& error) override {
        finishedWith = ToUtf8(entries[0].programPath.view());
        background = config.background;
        error = finishError;
        return finishError.empty();
    }
    // Returns a text in place of picture bytes. The first entry's program tells the menus apart,
    // for example "screen of C:\a.exe".
    std::string Screen(LaunchEntries& entries, const LauncherConfig&, std::string&) override {
        screens.push_back(ToUtf8(entries[0].programPath.view()));
        return "screen of " + screens.back();
    }
    void Clear() override { ++cleared; }

    // Empty until Prepare is called, which is how the tests tell that a run stopped before it
    // reached the drawing side.
    std::optional<PreviewRequest> prepared;
    std::string prepareError;
    std::string finishError;
    std::optional<std::string> finishedWith;
    std::optional<Rgb> background;
    std::vector<std::string> screens;  // each screen drawn, by its first entry's program
    int cleared = 0;
    FakeFollowingLauncherView window;
};

struct Outcome {
    int exitCode;
    std::string out;
    std::string error;
};

// One complete block with a colour set before it. The last line is in lower case and draws a
// warning, so that the exit status has something to report.
constexpr const char* kMenu = "-k \"1:2:3\"\n[Default]\n-e \"C:\\a.exe\"\n-t \"A\"\n[DefaultEnd]\n[default]\n";

// Runs qlcheck once on fresh fakes, with menu.txt as the one menu that exists. A null preview
// stands for a build with no drawing side. The system refers to the local fakes, which is fine
// because RunQlcheck has finished with them before they go out of scope.
Outcome RunWith(const std::vector<std::u16string>& args, MenuPreview* preview) {
    FakeConfigFiles api;
    api.AddFile(u"menu.txt", kMenu);
    FakeCheckFileSystem files;
    QlcheckSystem system{[&](std::u16string_view path) { return api.OpenForReading(path); }, files, nullptr, false,
                         preview};
    Outcome run;
    run.exitCode = RunQlcheck(args, system, run.out, run.error);
    return run;
}

TEST(Preview, OptionsReachTheDrawingSideAndTheReaderFillsItsWindow) {
    FakeMenuPreview preview;
    const Outcome run =
        RunWith({u"--size", u"1280x1024", u"--preview", u"out.BMP", u"--all-available", u"menu.txt"}, &preview);
    ASSERT_TRUE(preview.prepared);
    EXPECT_EQ(preview.prepared->out, u"out.BMP");
    EXPECT_EQ(preview.prepared->format, PictureFormat::Bmp);
    // The inner parentheses are needed: without them the preprocessor takes the comma between the
    // braces as a separator of macro arguments.
    EXPECT_TRUE(preview.prepared->screen == (PixelSize{1280, 1024}));
    EXPECT_TRUE(preview.prepared->allAvailable);
    // The same reading as the report's: the window got the entry's title, and the drawing
    // side the entries and the background colour the reader chose.
    EXPECT_EQ(preview.window.calls(), (std::vector<ViewCall>{{"SetCaptionText", {}, u""}, {"SetEntryTitle", 0, u"A"}}));
    EXPECT_EQ(preview.finishedWith, "C:\\a.exe");
    EXPECT_EQ(preview.background, (Rgb{1, 2, 3}));
    // While reading, the window follows the settings the reader fills: the colour that stands
    // at each call is the one pictures would be laid over (none yet before the -k line).
    EXPECT_EQ(preview.window.backgrounds, (std::vector<std::optional<Rgb>>{std::nullopt, Rgb{1, 2, 3}}));
    // The report and the exit status are those of a check without the preview.
    const Outcome plain = RunWith({u"menu.txt"}, nullptr);
    EXPECT_EQ(plain.exitCode, kQlcheckWarnings);  // the unclosed block
    EXPECT_EQ(run.exitCode, plain.exitCode);
    EXPECT_EQ(run.out, plain.out);
}

TEST(Preview, DefaultsToThePngOfTheLaunchersModeWithAvailabilityAsHere) {
    FakeMenuPreview preview;
    // The outcome is dropped on purpose, as this test is about the request alone. The menu is
    // named through -f here, so that form has to work together with --preview too.
    RunWith({u"--json", u"--preview", u"a.png", u"-f", u"menu.txt"}, &preview);
    ASSERT_TRUE(preview.prepared);
    EXPECT_EQ(preview.prepared->format, PictureFormat::Png);
    EXPECT_TRUE(preview.prepared->screen == (PixelSize{1024, 768}));
    EXPECT_FALSE(preview.prepared->allAvailable);
    // The caption and the title of the one entry, as in the test before: --json must not change
    // what the window is given.
    EXPECT_EQ(preview.window.calls().size(), 2u);
}

TEST(Preview, OptionsItCannotUseAreAUsageErrorThatNamesThem) {
    // Built from the constant, so the expected message follows when the largest side is changed.
    const std::string sides = "each side from 1 to " + std::to_string(kLargestPreviewSide) + " pixels";
    const struct {
        std::vector<std::u16string> args;
        std::string problem;
    } cases[] = {
        {{u"--size", u"800x600", u"menu.txt"}, "--size and --all-available need --preview"},
        {{u"--all-available", u"menu.txt"}, "--size and --all-available need --preview"},
        {{u"--preview", u"out.gif", u"menu.txt"}, "--preview out.gif: the picture's name ends in .png or .bmp"},
        {{u"--preview", u"x.jpg", u"menu.txt"}, "--preview x.jpg: the picture's name ends in .png or .bmp"},
        {{u"--preview", u"a.png", u"--preview", u"b.png", u"menu.txt"}, "--preview b.png: one picture at a time"},
        {{u"--preview", u"a.png", u"--size", u"800by600", u"menu.txt"},
         "--size 800by600: a screen size is WxH, " + sides},
        {{u"--preview", u"a.png", u"--size", u"0x0", u"menu.txt"}, "--size 0x0: a screen size is WxH, " + sides},
        {{u"--preview", u"a.png", u"--size"}, "--size needs a screen size, WxH"},
        {{u"menu.txt", u"--preview"}, "--preview needs the picture's file name"},
    };
    for (const auto& c : cases) {
        FakeMenuPreview preview;
        const Outcome run = RunWith(c.args, &preview);
        EXPECT_EQ(run.exitCode, kQlcheckUsage);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the error begins with the problem. The usage text must follow on a line of its own.
        EXPECT_EQ(run.error.rfind("qlcheck: " + c.problem, 0), 0u) << run.error;
        EXPECT_NE(run.error.find("\nusage: qlcheck"), std::string::npos);
        // The command line is judged before the drawing side is asked for anything.
        EXPECT_FALSE(preview.prepared);
    }
}

TEST(Preview, WithoutWindowsItSaysSoAndReadsNothing) {
    const Outcome run = RunWith({u"--preview", u"out.png", u"menu.txt"}, nullptr);
    EXPECT_EQ(run.exitCode, kQlcheckNoPicture);
    // Nothing on the normal output means that no report was made, although menu.txt exists and
    // could have been read.
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.error.find("needs Windows"), std::string::npos) << run.error;
    EXPECT_NE(run.error.find("qlcheck.exe"), std::string::npos) << run.error;
}

TEST(Preview, APictureThatCannotBeMadeIsExitTwoWithTheReason) {
    FakeMenuPreview cannotPrepare;
    cannotPrepare.prepareError = "no QLauncher.exe\n";
    const Outcome unprepared = RunWith({u"--preview", u"out.png", u"menu.txt"}, &cannotPrepare);
    EXPECT_EQ(unprepared.exitCode, kQlcheckNoPicture);
    EXPECT_EQ(unprepared.error, "no QLauncher.exe\n");
    // A failed Prepare ends the run before Finish, and its error text is passed on unchanged.
    EXPECT_FALSE(cannotPrepare.finishedWith);

    FakeMenuPreview cannotWrite;
    cannotWrite.finishError = "cannot write\n";
    // Finish fails only after the menu has been read, so the run has a report to show and still
    // ends with the status for a missing picture.
    const Outcome unwritten = RunWith({u"--preview", u"out.png", u"menu.txt"}, &cannotWrite);
    EXPECT_EQ(unwritten.exitCode, kQlcheckNoPicture);
    EXPECT_EQ(unwritten.error, "cannot write\n");
    EXPECT_NE(unwritten.out.find("Entries"), std::string::npos) << "the report is still printed";

    // A menu that cannot be opened draws nothing: the report says why.
    FakeMenuPreview unopened;
    const Outcome missing = RunWith({u"--preview", u"out.png", u"gone.txt"}, &unopened);
    EXPECT_EQ(missing.exitCode, kQlcheckNotOpened);
    EXPECT_FALSE(unopened.finishedWith);
}

// Counts overlapping matches as well, because the search goes on one character after the last hit:
// "aa" occurs twice in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A fleet's page: one window for the run, a screen for each look, cleared after each menu.
struct PageRun {
    // Maps each path to the bytes last written there. It stays empty when the run writes nothing
    // or when writing is refused.
    std::map<std::u16string, std::string> written;
    Outcome run;
};

// Runs qlcheck over up to three menus. a.txt and b.txt differ only by a line starting with an
// exclamation mark and so share a look, while c.txt has another program and ends in a line that
// draws a warning. With canWrite false, each write is refused with a reason.
PageRun RunFleetPage(const std::vector<std::u16string>& args, MenuPreview* preview, bool canWrite = true) {
    FakeConfigFiles api;
    api.AddFile(u"a.txt", "[Default]\n-e \"C:\\a.exe\"\n-t \"<A>\"\n[DefaultEnd]\n");
    api.AddFile(u"b.txt", "! the same look\n[Default]\n-e \"C:\\a.exe\"\n-t \"<A>\"\n[DefaultEnd]\n");
    api.AddFile(u"c.txt", "[Default]\n-e \"C:\\c.exe\"\n[DefaultEnd]\n[default]\n");
    FakeCheckFileSystem files;
    PageRun page;
    QlcheckSystem system{[&](std::u16string_view path) { return api.OpenForReading(path); }, files, nullptr, false,
                         preview};
    system.writeFile = [&](std::u16string_view path, std::string_view bytes, std::string& reason) {
        if (!canWrite) reason = "the disk is full";
        // Copies both views into strings of its own, so the page can be examined after the run has
        // ended.
        if (canWrite) page.written[std::u16string(path)] = std::string(bytes);
        return canWrite;
    };
    page.run.exitCode = RunQlcheck(args, system, page.run.out, page.run.error);
    return page;
}

TEST(Preview, AFleetsPageDrawsEachLookOnceInOneWindow) {
    FakeMenuPreview preview;
    const PageRun page =
        RunFleetPage({u"--report", u"fleet.html", u"a.txt", u"b.txt", u"c.txt", u"absent.txt"}, &preview);
    // c.txt has a warning and absent.txt cannot be opened: the status for the unopened menu wins.
    EXPECT_EQ(page.run.exitCode, kQlcheckNotOpened) << page.run.error;
    ASSERT_TRUE(preview.prepared);
    EXPECT_TRUE(preview.prepared->allAvailable) << "the programs are the kiosks'";
    EXPECT_TRUE(preview.prepared->screen == kDefaultPreviewScreen);
    // Three menus can be read but only two screens are drawn, since b.txt looks like a.txt.
    EXPECT_EQ(preview.screens, (std::vector<std::string>{"C:\\a.exe", "C:\\c.exe"}));
    EXPECT_EQ(preview.cleared, 4) << "after every menu read, for the next";
    ASSERT_EQ(page.written.count(u"fleet.html"), 1u);
    const std::string& html = page.written.at(u"fleet.html");
    // Two pictures, one for each look, against four rows, one for each menu named, absent.txt
    // included.
    EXPECT_EQ(Occurrences(html, "<img "), 2u);
    EXPECT_EQ(Occurrences(html, "<tr class=\""), 4u);
    // The title is <A> in the menu, so it must be escaped here or a browser would take it for a
    // tag.
    EXPECT_NE(html.find("<code>&lt;A&gt;</code>"), std::string::npos) << "a.txt's title, as group 1 has it";
    // The console's report is the fleet's, as without the page.
    const PageRun plain = RunFleetPage({u"a.txt", u"b.txt", u"c.txt", u"absent.txt"}, nullptr);
    // The second run has no page and no preview, yet must print the same text: drawing may not
    // leak into the report.
    EXPECT_EQ(page.run.out, plain.run.out);
    EXPECT_TRUE(plain.written.empty());

    FakeMenuPreview here;
    // With --check-here the programs are looked for on this machine, so the request no longer
    // marks them all as available.
    RunFleetPage({u"--check-here", u"--report", u"fleet.html", u"a.txt", u"c.txt"}, &here);
    ASSERT_TRUE(here.prepared);
    EXPECT_FALSE(here.prepared->allAvailable);
}

TEST(Preview, AFleetsPageWithoutWindowsHasNoScreensAndAPageThatCannotBeWrittenIsExitTwo) {
    // A missing drawing side is an error for --preview, but here it only costs the pictures: the
    // page is written, says why it has no screens, and the exit status comes from c.txt's warning.
    const PageRun native = RunFleetPage({u"--report", u"fleet.html", u"a.txt", u"c.txt"}, nullptr);
    EXPECT_EQ(native.run.exitCode, kQlcheckWarnings) << native.run.error;
    ASSERT_EQ(native.written.count(u"fleet.html"), 1u);
    EXPECT_EQ(Occurrences(native.written.at(u"fleet.html"), "<img "), 0u);
    EXPECT_NE(native.written.at(u"fleet.html").find("No screens:"), std::string::npos);

    FakeMenuPreview preview;
    // The last argument makes the write fail. The error must carry both the page's name and the
    // reason that writeFile gave.
    const PageRun full = RunFleetPage({u"--report", u"fleet.html", u"a.txt"}, &preview, false);
    EXPECT_EQ(full.run.exitCode, kQlcheckNotWritten);
    EXPECT_NE(full.run.error.find("cannot write the page to \"fleet.html\": the disk is full"), std::string::npos)
        << full.run.error;
}

}  // namespace
}  // namespace ql::testing
