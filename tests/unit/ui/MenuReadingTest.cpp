/*
 * Checks that reading a menu first and showing it later has the same effect as reading it straight
 * into the window. ReadDirectly calls LoadConfiguration and serves as the reference; ReadThenShow
 * goes through MenuReading::ShowTo. Both record into a BackgroundLogView, and Outcome turns the
 * log, entries, settings and end of reading into strings that can be compared. A difference in the
 * order of calls, or in when the background is set, therefore shows up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConfigFakes.h"
#include "UiFakes.h"
#include "config/ConfigurationReader.h"
#include "ui/MenuReading.h"

namespace ql {
namespace {

using test::Narrow;

// Writes each call with the background the window would see at that moment (the look lays a
// picture over the background as it stands).
class BackgroundLogView final : public LauncherView {
public:
    // settings must be the same object that the reading fills. With another one the log would show
    // "none" for the background throughout.
    explicit BackgroundLogView(const LauncherConfig& settings) : settings_(settings) {}

    void SetCaptionText(std::u16string_view text) override { Add("caption", text); }
    void SetCloseText(std::u16string_view text) override { Add("close text", text); }
    void ShowCloseImage(std::u16string_view path) override { Add("close image", path); }
    void ShowBannerImage(std::u16string_view path) override { Add("banner", path); }
    void SetEntryTitle(std::int32_t entryIndex, std::u16string_view title) override {
        Add("title " + std::to_string(entryIndex), title);
    }
    void ReportMissingConfiguration(std::u16string_view configPath) override { Add("missing", configPath); }

    std::vector<std::string> log;

private:
    void Add(const std::string& call, std::u16string_view text) {
        std::string background = "none";
        // Looked up at the moment of the call, which is what makes the order of the colour and the
        // pictures visible in the log.
        if (settings_.background) {
            background = std::to_string(settings_.background->red) + "," + std::to_string(settings_.background->green) +
                         "," + std::to_string(settings_.background->blue);
        }
        log.push_back(call + " \"" + Narrow(text) + "\" on " + background);
    }

    // A reference and not a copy, so later changes to the settings are seen; the config has to
    // outlive the view.
    const LauncherConfig& settings_;
};

// The calls, then what the entries, the settings and the end hold afterwards.
std::vector<std::string> Outcome(const BackgroundLogView& view, const LaunchEntries& entries,
                                 const LauncherConfig& config, const std::optional<ReadEndEvent>& end) {
    std::vector<std::string> outcome = view.log;
    for (const LaunchEntry& entry : entries) {
        outcome.push_back("entry " + Narrow(entry.programPath.view()) + " | " + Narrow(entry.programArgs.view()) +
                          " | " + Narrow(entry.imagePath.view()) + " | " + Narrow(entry.mapDirectory.view()) + " | " +
                          std::to_string(entry.displayWidth) + "x" + std::to_string(entry.displayHeight));
    }
    outcome.push_back("current " + std::to_string(config.currentEntry) + " background " +
                      (config.background ? "set" : "none") + " path " + Narrow(config.configPath.view()));
    // Without an event no line is added, so a missing end and a present one also compare as
    // different.
    if (end) {
        // The reason is written as its number: a failed read shows as "end 4".
        outcome.push_back("end " + std::to_string(static_cast<int>(end->reason)) + " at " +
                          std::to_string(end->lastLineNumber) + " cut " + std::to_string(end->cutLineNumber) +
                          " error " + std::to_string(end->failure.code) + " " + Narrow(end->failure.reason));
    }
    return outcome;
}

// A menu whose reads fail once failAfter bytes are read.
class FailingFiles final : public testing::FakeConfigFiles {
public:
    FailingFiles(std::string bytes, std::size_t failAfter) : bytes_(std::move(bytes)), failAfter_(failAfter) {}
    // Ignores the path, so any name opens. Each call makes a new source over the same bytes, so
    // two readings of one object fail at the same place.
    std::unique_ptr<ByteSource> OpenForReading(std::u16string_view) override {
        return std::make_unique<testing::FakeByteSource>(bytes_, SIZE_MAX, failAfter_);
    }

private:
    std::string bytes_;
    std::size_t failAfter_;
};

// The config is created before the view that refers to it, and the outcome is taken after loading,
// when the entries are filled.
std::vector<std::string> ReadDirectly(std::u16string_view tail, ConfigFiles& files) {
    LaunchEntries entries;
    LauncherConfig config;
    BackgroundLogView view(config);
    const std::optional<ReadEndEvent> end = LoadConfiguration(tail, view, files, entries, config);
    return Outcome(view, entries, config, end);
}

std::vector<std::string> ReadThenShow(std::u16string_view tail, ConfigFiles& files) {
    // The reading is complete before there is a view, so whatever ShowTo replays must come from
    // what the reading has kept.
    const MenuReading reading(tail, files);
    LaunchEntries entries;
    LauncherConfig config;
    BackgroundLogView view(config);
    const std::optional<ReadEndEvent> end = reading.ShowTo(view, entries, config);
    return Outcome(view, entries, config, end);
}

// Has a picture before the colour and others after it, so a replay that set the final background
// first would give "before.png" the wrong one.
const char kEveryCall[] =
    "-c \"Caption\"\r\n-x \"before.png\"\r\n-k \"10:20:30\"\r\n-h \"banner.gif\"\r\n-q \"Shut\"\r\n"
    "[Default]\r\n-e \"C:\\a.exe -w\"\r\n-t \"First\"\r\n-b \"a.bmp\"\r\n-m \"\\\\srv\\share\"\r\n[DefaultEnd]\r\n"
    "[Default]\r\n-t \"Second\"\r\n-r \"800:600\"\r\n[DefaultEnd]\r\n-x \"again.png\"\r\n";

TEST(MenuReading, ShowsTheWindowWhatReadingStraightIntoItWould) {
    const struct {
        const char* name;
        std::u16string tail;
        std::string menu;
    } cases[] = {
        {"every call, pictures before and after the colour", u"-f \"menu.txt\"", kEveryCall},
        {"a missing file", u"-f \"elsewhere.txt\"", kEveryCall},
        {"no -f at all", u"", kEveryCall},
        {"an empty file", u"-f \"menu.txt\"", ""},
        {"a block left open", u"-f \"menu.txt\"", "[Default]\r\n-t \"Open\"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::FakeConfigFiles files;
        files.AddFile(u"menu.txt", c.menu);
        // Both paths read from the same files, and the direct result is the expected one; a case
        // that opens no file must match in its "missing" call too.
        const std::vector<std::string> direct = ReadDirectly(c.tail, files);
        EXPECT_EQ(ReadThenShow(c.tail, files), direct);
    }
}

TEST(MenuReading, EachPictureKeepsTheBackgroundReadBeforeIt) {
    testing::FakeConfigFiles files;
    files.AddFile(u"menu.txt", kEveryCall);
    const MenuReading reading(u"-f \"menu.txt\"", files);
    LaunchEntries entries;
    LauncherConfig config;
    BackgroundLogView view(config);
    reading.ShowTo(view, entries, config);
    // The eight are the clearing, the caption, before.png, the banner, the close text, two titles
    // and again.png. The colour changes the settings and is no call on the view.
    ASSERT_EQ(view.log.size(), 8u);  // the reader first clears the caption
    EXPECT_EQ(view.log[2], "close image \"before.png\" on none");
    EXPECT_EQ(view.log[3], "banner \"banner.gif\" on 10,20,30");
    EXPECT_EQ(view.log.back(), "close image \"again.png\" on 10,20,30");
    ASSERT_TRUE(config.background);
    EXPECT_EQ(*config.background, (Rgb{10, 20, 30}));
    // The mode stands in the second block, hence index 1.
    EXPECT_EQ(entries[1].displayWidth, 800);
}

TEST(MenuReading, KeepsAReadingCutByAFailedReadForTheTrace) {
    FailingFiles files("-c \"One\"\r\n-q \"Two\"\r\n-x \"three.png\"\r\n", 12);
    const std::vector<std::string> shown = ReadThenShow(u"-f \"menu.txt\"", files);
    EXPECT_EQ(shown, ReadDirectly(u"-f \"menu.txt\"", files));
    EXPECT_EQ(shown.back(), "end 4 at 1 cut 2 error 5 Input/output error");
}

TEST(MenuReading, ShowingTwiceGivesTheSameAndForgetsWhatTheWindowHeldBefore) {
    testing::FakeConfigFiles files;
    files.AddFile(u"menu.txt", "[Default]\r\n-t \"Only\"\r\n[DefaultEnd]\r\n");
    const MenuReading reading(u"-f \"menu.txt\"", files);
    LaunchEntries entries;
    LauncherConfig config;
    // Values the menu does not mention: they must be gone after showing, so ShowTo has to reset
    // the entries and settings and not merge into them.
    entries[3].programPath = TextField(u"left over");
    config.currentEntry = 5;
    BackgroundLogView view(config);
    reading.ShowTo(view, entries, config);
    const std::vector<std::string> first = Outcome(view, entries, config, std::nullopt);
    // The view goes on appending, so without this the second outcome would hold both runs of
    // calls.
    view.log.clear();
    reading.ShowTo(view, entries, config);
    EXPECT_EQ(Outcome(view, entries, config, std::nullopt), first);
    EXPECT_EQ(entries[3].programPath, u"");
    EXPECT_EQ(entries[0].programPath, u"");
    // One closed block moves the current entry from 0 to 1; a count carried on from the 5 set
    // above would give another number.
    EXPECT_EQ(config.currentEntry, 1);
}

}  // namespace
}  // namespace ql
