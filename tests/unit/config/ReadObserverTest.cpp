/*
 * Checks what a load tells its observer and that listening does not alter the load. A fake
 * observer turns each event into a line of text, and the tests compare the whole list, so a
 * missing, extra or reordered event fails. The same menu text, kFile, serves the event test and
 * the comparison of loads with and without an observer.
 */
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

using namespace std::string_literals;

// Writes every event as one short line of text, so a test states the whole sequence.
class FakeReadObserver : public ReadObserver {
public:
    // The rule is logged as its number, so reordering the enumerators of ConfigPathRule changes
    // the expected texts.
    void OnConfigPath(ConfigPathRule rule, std::u16string_view path) override {
        Add("path " + std::to_string(static_cast<int>(rule)) + " " + test::Utf8Of(path));
    }
    void OnLine(const LineEvent& line) override {
        // Indexed by the enumerator's value: the names must keep the order and number of the
        // enum's values, as must kOutcomes below.
        static const char* const kKinds[] = {"examined", "blank", "comment"};
        Add("line " + std::to_string(line.raw.number) + " " + kKinds[static_cast<int>(line.kind)] +
            (line.raw.hasLoneCr ? " lone-cr" : "") + (line.raw.nulCut ? " nul" : ""));
    }
    void OnOption(const OptionEvent& option) override {
        static const char* const kOutcomes[] = {"taken",   "empty",       "no-value",     "too-long",
                                                "invalid", "already-set", "outside-block"};
        Add(test::Utf8Of(option.option) + "@" + std::to_string(option.position) + " " +
            kOutcomes[static_cast<int>(option.outcome)] + " [" + test::Utf8Of(option.value) + "] entry " +
            std::to_string(option.entryIndex));
    }
    void OnMarker(const MarkerEvent& marker) override {
        Add(std::string(marker.kind == MarkerKind::BlockStart ? "start" : "end") + " entry " +
            std::to_string(marker.entryIndex));
    }
    void OnReadEnd(const ReadEndEvent& end) override {
        Add("end " + std::to_string(static_cast<int>(end.reason)) + " after " + std::to_string(end.lastLineNumber) +
            (end.insideBlock ? " inside" : " outside"));
    }

    std::vector<std::string> events;

private:
    void Add(std::string event) { events.push_back(std::move(event)); }
};

// The s suffix keeps the NUL in the last line; as a plain C string the literal would end there.
// The reader cuts that line at the NUL, which removes the closing quote, so its -c is logged as
// no-value.
const std::string kFile =
    "! menu\n"
    "-e \"C:\\outside.exe\" -c \"Menu\"\n"
    "-k \"300:0:0\"\n"
    "-k \"1:2:3\" -r \"600:800\"\n"
    "-k \"4:5:6\"\n"
    "\n"
    "[Default]\n"
    "-e \"C:\\a.exe\" -t \"\"\n"
    "-e \"C:\\b.exe\" -q \"\"\n"
    "-m \"" +
    std::string(126, 'm') +
    "\" -x \"open\r\n"
    "[DefaultEnd]\n"
    "-c \"tail\0cut\"\n"s;

TEST(ReadObserver, HearsWhatTheReaderTakesAndIgnores) {
    testing::FakeConfigFiles api;
    api.AddFile(u"m.txt", kFile);
    RecordingView view;
    LaunchEntries entries;
    LauncherConfig config;
    FakeReadObserver log;
    LoadConfiguration(u"-f \"m.txt\"", view, api, entries, config, &log);

    const std::vector<std::string> expected = {
        "path 0 m.txt",
        "line 1 comment",
        "line 2 examined",
        "-c@20 taken [Menu] entry 0",
        "-e@0 outside-block [C:\\outside.exe] entry 0",
        "line 3 examined",
        "-k@0 invalid [300:0:0] entry 0",
        "line 4 examined",
        "-k@0 taken [1:2:3] entry 0",
        "-r@11 invalid [600:800] entry 0",
        "line 5 examined",
        "-k@0 already-set [4:5:6] entry 0",
        "line 6 blank",
        "line 7 examined",
        "start entry 0",
        "line 8 examined",
        "-e@0 taken [C:\\a.exe] entry 0",
        "-t@14 taken [] entry 0",
        "line 9 examined",
        "-q@14 empty [] entry 0",
        "-e@0 already-set [C:\\b.exe] entry 0",
        "line 10 examined",
        "-x@132 no-value [] entry 0",
        "-m@0 too-long [" + std::string(126, 'm') + "] entry 0",
        "line 11 examined",
        "end entry 0",
        "line 12 examined nul",
        "-c@0 no-value [] entry 1",
        "end 0 after 12 outside",
    };
    EXPECT_EQ(log.events, expected);
}

TEST(ReadObserver, ChangesNothingInTheLoad) {
    struct Result {
        RecordingView view;
        LaunchEntries entries;
        LauncherConfig config;
    };
    const auto load = [](ReadObserver* observer) {
        testing::FakeConfigFiles api;
        // kFile already closes one block, so this one fills entry 1.
        api.AddFile(u"m.txt", kFile + "[Default]\n-e \"K:\\x\\y.exe /a\" -b \"b\" -t \"T\"\n[DefaultEnd]\n");
        auto result = std::make_unique<Result>();
        LoadConfiguration(u"-f \"m.txt\"", result->view, api, result->entries, result->config, observer);
        return result;
    };
    FakeReadObserver log;
    const auto with = load(&log);
    const auto without = load(nullptr);
    EXPECT_EQ(with->view.calls(), without->view.calls());
    EXPECT_EQ(with->config.background, without->config.background);
    EXPECT_EQ(with->config.currentEntry, without->config.currentEntry);
    // Runs over all entries, so a write to one the menu never mentions would show too.
    for (int i = 0; i < kEntryCount; ++i) {
        EXPECT_EQ(with->entries[i].programPath, without->entries[i].programPath);
        EXPECT_EQ(with->entries[i].programArgs, without->entries[i].programArgs);
        EXPECT_EQ(with->entries[i].imagePath, without->entries[i].imagePath);
        EXPECT_EQ(with->entries[i].mapDirectory, without->entries[i].mapDirectory);
        EXPECT_EQ(with->entries[i].displayWidth, without->entries[i].displayWidth);
    }
    // Guards against two loads that agree only because both read nothing.
    EXPECT_EQ(with->entries[1].programArgs, u"/a");
}

// Each load logs a single event: without a path no line and no read end follow. The path in the
// event is empty even when the 127 characters given were refused, hence the trailing space in both
// texts.
TEST(ReadObserver, HearsWhyTheConfigPathWasNotTaken) {
    testing::FakeConfigFiles api;
    RecordingView view;
    LaunchEntries entries;
    LauncherConfig config;
    FakeReadObserver log;
    LoadConfiguration(u"-f " + std::u16string(127, u'p'), view, api, entries, config, &log);
    LoadConfiguration(u"nothing", view, api, entries, config, &log);
    EXPECT_EQ(log.events, (std::vector<std::string>{"path 3 ", "path 2 "}));
}

}  // namespace
}  // namespace ql
