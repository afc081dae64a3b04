/*
 * Runs whole launches of single entries against the fakes and compares call order, the
 * launchFailed flag and trace lines. A launch minimises the launcher, maps K:, switches the
 * display, runs the program, resets the display to 1024x768, notifies the companion and brings the
 * launcher back. Entry 2 adds a pre-start program and, if that started, a pause before the return.
 * DoubleClick builds a new trace and seams each time, while the log, clock and entries live as
 * long as the test, so a second launch sees what the first one left.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LaunchFakes.h"
#include "launch/EntryLaunch.h"

namespace ql::test {
namespace {

using Calls = std::vector<std::string>;

const std::string kSubst = "C:\\WINDOWS\\system32\\subst.exe";
// Entry 2 starts this before its own program. The fake looks up errors and long-running programs
// by exact path, so tests use this constant as the key.
const std::string kPreStart = "K:\\TORVEX\\EXE\\launch.exe";

class EntryLaunchTest : public ::testing::Test {
protected:
    // The starting mode of 1280x1024 differs from both the 800x600 of the entries and the 1024x768
    // of the reset, so both changes take place unless a test sets another mode.
    EntryLaunchTest() {
        display.AddDevice(u"\\\\.\\DISPLAY1", kDisplayAttachedToDesktop);
        display.SetCurrentMode("\\\\.\\DISPLAY1", 1280, 1024);
    }

    // Fills the entry in place and returns a reference, so a test can set further fields such as
    // launchFailed. The index must be a valid one, as the cast turns a negative value into a huge
    // offset.
    LaunchEntry& Entry(std::int32_t index, std::u16string_view program, std::u16string_view args = u"") {
        LaunchEntry& entry = entries[static_cast<std::size_t>(index)];
        entry.mapDirectory.assign(u"D:\\Apps");
        entry.programPath.assign(program);
        entry.programArgs.assign(args);
        entry.displayWidth = 800;
        entry.displayHeight = 600;
        return entry;
    }

    void DoubleClick(std::int32_t index) {
        // The trace counts its milliseconds from the clock value at this point, so each launch
        // starts at +0 ms.
        LaunchTrace trace{sink, clock, index};
        LaunchSeams seams{display, processes, currentDirectory, windows, sleeper, launcherWindow, trace};
        OnEntryDoubleClicked(seams, entries, index);
    }

    std::size_t Count(const std::string& call) const {
        return static_cast<std::size_t>(std::count(log.calls.begin(), log.calls.end(), call));
    }
    // The calls from the first one equal to `from` up to and including the first `to` after it.
    Calls Slice(const std::string& from, const std::string& to) const {
        // If `from` is missing, both searches end at the end of the log and the result is empty,
        // just as for a missing `to`. The comparison with the expected calls then fails instead of
        // reading past the log.
        const auto first = std::find(log.calls.begin(), log.calls.end(), from);
        const auto last = std::find(first, log.calls.end(), to);
        return last == log.calls.end() ? Calls{} : Calls(first, last + 1);
    }

    CallLog log;
    FakeClock clock;
    FakeSleeper sleeper{log, clock};
    FakeTraceSink sink;
    FakeDisplay display{log};
    FakeProcesses processes{log};
    FakeCurrentDirectory currentDirectory{log};
    FakeWindowMessaging windows{log};
    FakeLauncherShowState launcherWindow{log};
    LaunchEntries entries;
};

TEST_F(EntryLaunchTest, OrdinaryEntryRunsEveryStepInOrder) {
    Entry(0, u"K:\\Tools\\launch.exe", u"-x 1");

    DoubleClick(0);

    // The last broadcast number packs the new size, height in the high word and width in the low
    // one: 600 is 0x258 and 800 is 0x320, giving 0x02580320, and 1024x768 gives 0x03000400. Each
    // applied mode change is followed by 1000 ms before the broadcast and 500 ms after it.
    EXPECT_EQ(log.calls, (Calls{
                             "window minimise",
                             "cd c:\\windows\\system32",
                             "start " + kSubst + " [subst.exe k: /d] tool",
                             "wait no limit",
                             "close",
                             "cd c:\\windows\\system32",
                             "start " + kSubst + " [subst.exe k: D:\\Apps] tool",
                             "wait no limit",
                             "close",
                             "cd K:\\Tools\\",
                             "read mode \\\\.\\DISPLAY1",
                             "change mode \\\\.\\DISPLAY1 800x600",
                             "sleep 1000",
                             "broadcast WM_DISPLAYCHANGE 32 0x02580320",
                             "sleep 500",
                             "start K:\\Tools\\launch.exe [-x 1]",
                             "wait no limit",
                             "close",
                             "read mode \\\\.\\DISPLAY1",
                             "change mode \\\\.\\DISPLAY1 1024x768",
                             "sleep 1000",
                             "broadcast WM_DISPLAYCHANGE 32 0x03000400",
                             "sleep 500",
                             "find window Launch",
                             "find child Edit of 7",
                             "post 9 0x5F6 1 1",
                             "window foreground",
                             "window restore",
                             "window maximise",
                         }));
}

TEST_F(EntryLaunchTest, EntryTwoRunsItsPreStartProgramAndPausesBeforeReturning) {
    Entry(2, u"K:\\Game\\launch.exe");  // the launch.exe rule does not apply to entry 2

    DoubleClick(2);

    // The slice proves adjacency as well as order: a call between the end of the pre-start program
    // and the first display read would show up in it.
    EXPECT_EQ(Slice("cd K:\\TORVEX\\EXE\\", "read mode \\\\.\\DISPLAY1"),
              (Calls{"cd K:\\TORVEX\\EXE\\", "start " + kPreStart + " []", "wait 10000 ms", "close",
                     "read mode \\\\.\\DISPLAY1"}));
    // The pre-start program's directory stays in force for the entry's own program.
    EXPECT_EQ(Count("cd K:\\Game\\"), 0u);
    EXPECT_EQ(Slice("post 9 0x5F6 1 1", "window maximise"),
              (Calls{"post 9 0x5F6 1 1", "sleep 15000", "window foreground", "window restore", "window maximise"}));
    EXPECT_EQ(entries[2].launchFailed, 0);
}

TEST_F(EntryLaunchTest, EntryTwoWhosePreStartProgramFailsStillRunsItsProgramWithoutThePause) {
    Entry(2, u"K:\\Game\\game.exe");
    processes.startErrors[kPreStart] = kErrorPathNotFound;

    DoubleClick(2);

    // The failed pre-start program sets the flag, which costs the launch its pause but none of its
    // other steps.
    EXPECT_EQ(entries[2].launchFailed, 1);
    EXPECT_EQ(Count("start K:\\Game\\game.exe []"), 1u);
    EXPECT_EQ(Count("sleep 15000"), 0u);

    // The next launch clears the flag first, so a pre-start program that now starts brings the pause.
    processes.startErrors.clear();
    // Without this the counts would include the first launch.
    log.calls.clear();
    DoubleClick(2);
    EXPECT_EQ(entries[2].launchFailed, 0);
    EXPECT_EQ(Count("sleep 15000"), 1u);
}

// Running past the 10 s limit is no failure: the start itself succeeded, so the flag stays 0 and
// the pause is kept.
TEST_F(EntryLaunchTest, EntryTwoPausesWhenItsPreStartProgramOutlivesTheLimit) {
    Entry(2, u"K:\\Game\\game.exe");
    processes.longRunning.insert(kPreStart);

    DoubleClick(2);

    EXPECT_EQ(entries[2].launchFailed, 0);
    EXPECT_EQ(Count("sleep 15000"), 1u);
}

TEST_F(EntryLaunchTest, OtherEntriesClearLaunchFailedAndNeverPause) {
    // The flag starts out set, so a launch that merely left it alone would fail the check below.
    Entry(5, u"K:\\x.exe").launchFailed = 1;
    processes.startErrors[kPreStart] = kErrorPathNotFound;  // must not matter to entry 5

    DoubleClick(5);

    EXPECT_EQ(entries[5].launchFailed, 0);
    EXPECT_EQ(Count("start " + kPreStart + " []"), 0u);
    EXPECT_EQ(Count("sleep 15000"), 0u);
}

TEST_F(EntryLaunchTest, ProgramThatCannotStartStillResetsTheDisplayAndNotifiesOnce) {
    Entry(1, u"K:\\gone.exe");
    processes.startErrors["K:\\gone.exe"] = kErrorFileNotFound;

    DoubleClick(1);

    // No wait or close follows the failed start; the reset comes straight after it, and the
    // companion gets a single post.
    EXPECT_EQ(
        Slice("start K:\\gone.exe []", "window maximise"),
        (Calls{"start K:\\gone.exe []", "read mode \\\\.\\DISPLAY1", "change mode \\\\.\\DISPLAY1 1024x768",
               "sleep 1000", "broadcast WM_DISPLAYCHANGE 32 0x03000400", "sleep 500", "find window Launch",
               "find child Edit of 7", "post 9 0x5F6 1 1", "window foreground", "window restore", "window maximise"}));
}

TEST_F(EntryLaunchTest, ModeAlreadyInForceIsNotChangedAndTheResetFollowsAnyway) {
    Entry(3, u"K:\\x.exe");
    // Equal to the entry's size, so the switch for the program is skipped. The reset compares
    // against 1024x768 and still has something to change.
    display.SetCurrentMode("\\\\.\\DISPLAY1", 800, 600);

    DoubleClick(3);

    EXPECT_EQ(Count("change mode \\\\.\\DISPLAY1 800x600"), 0u);
    EXPECT_EQ(Count("change mode \\\\.\\DISPLAY1 1024x768"), 1u);
    // The fake updates its modes only on an applied change that succeeds, so this is the mode the
    // launch leaves behind.
    EXPECT_EQ(display.modes["\\\\.\\DISPLAY1"].width, 1024u);
    EXPECT_EQ(display.modes["\\\\.\\DISPLAY1"].height, 768u);
}

TEST_F(EntryLaunchTest, IndexOutsideTheEntriesStartsNothing) {
    for (const std::int32_t index : {-1, 8, 100}) {
        SCOPED_TRACE(index);
        log.calls.clear();
        LaunchTrace trace{sink, clock, index};
        LaunchSeams seams{display, processes, currentDirectory, windows, sleeper, launcherWindow, trace};

        // Called directly, without the double-click step that minimises the launcher. The empty
        // log shows that the index is checked before any directory, display or process call.
        StartEntry(seams, entries, index);

        EXPECT_TRUE(log.calls.empty());
    }
}

TEST_F(EntryLaunchTest, TraceGivesOneLinePerStepWithTheTimeSinceTheDoubleClick) {
    Entry(2, u"K:\\Game\\game.exe", u"-fast");
    // This is 4096 ms before the wrap at 2^32. The sleeps add 1500, 1500 and 15000 ms, so the wrap
    // falls within the return pause and the clock ends at 13904. Unsigned 32-bit subtraction of
    // the start value still gives the 18000 ms of the last line.
    clock.now = 0xFFFFF000;  // the tick counter wraps during the launch

    DoubleClick(2);

    EXPECT_EQ(sink.lines,
              (Calls{
                  "QLauncher: +0 ms entry 2: double-click: launcher minimised\n",
                  "QLauncher: +0 ms entry 2: working directory set: c:\\windows\\system32\n",
                  "QLauncher: +0 ms entry 2: subst (unmap K:) started (error 0): " + kSubst + "\n",
                  "QLauncher: +0 ms entry 2: subst (unmap K:) ended\n",
                  "QLauncher: +0 ms entry 2: working directory set: c:\\windows\\system32\n",
                  "QLauncher: +0 ms entry 2: subst (map K: to D:\\Apps) started (error 0): " + kSubst + "\n",
                  "QLauncher: +0 ms entry 2: subst (map K: to D:\\Apps) ended\n",
                  "QLauncher: +0 ms entry 2: working directory set: K:\\TORVEX\\EXE\\\n",
                  "QLauncher: +0 ms entry 2: pre-start program started (error 0): " + kPreStart + "\n",
                  "QLauncher: +0 ms entry 2: pre-start program ended\n",
                  "QLauncher: +1500 ms entry 2: display for program 800x600: changed (result 0)\n",
                  "QLauncher: +1500 ms entry 2: program started (error 0): K:\\Game\\game.exe\n",
                  "QLauncher: +1500 ms entry 2: program ended\n",
                  "QLauncher: +3000 ms entry 2: display reset to 1024x768: changed (result 0)\n",
                  "QLauncher: +3000 ms entry 2: companion notified\n",
                  "QLauncher: +3000 ms entry 2: return pause 15000 ms\n",
                  "QLauncher: +18000 ms entry 2: launcher back in front, maximised\n",
              }));
}

TEST_F(EntryLaunchTest, TraceReportsRefusedModesAndAMissingCompanion) {
    Entry(4, u"K:\\x.exe");
    display.changeResult = -2;
    windows.companion = kNoWindow;

    DoubleClick(4);

    // All three expected lines carry +0 ms: a refused mode is not followed by the sleeps that go
    // with an applied one.
    const Calls& lines = sink.lines;
    for (const std::string expected : {
             "QLauncher: +0 ms entry 4: display for program 800x600: refused (result -2)\n",
             "QLauncher: +0 ms entry 4: display reset to 1024x768: refused (result -2)\n",
             "QLauncher: +0 ms entry 4: companion not notified: no window \"Launch\"\n",
         }) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    }
}

}  // namespace
}  // namespace ql::test
