/*
 * Checks how the display mode is switched, running SetDisplayMode, TestDisplayMode and
 * CollectDisplayDevices against a fake display. A switch picks the first attached device, reads
 * its mode and asks for the same mode with a new size; after a success it pauses, broadcasts the
 * new size and pauses again. The fake display and the fake sleeper write to one log, so comparing
 * that log checks the order as well as the calls. Outcomes that end a switch early show in the
 * result and in how short the log stays.
 */
#include <gtest/gtest.h>

#include <any>

#include "LaunchFakes.h"
#include "launch/DisplayModeSwitch.h"

namespace ql::test {
namespace {

// The log and clock come first because the sleeper and display keep references to them, and
// members are built in declaration order. No device or mode is preset, so a test describes its own
// desktop.
class DisplayModeSwitchTest : public ::testing::Test {
protected:
    CallLog log;
    FakeClock clock;
    FakeSleeper sleeper{log, clock};
    FakeDisplay display{log};
};

TEST_F(DisplayModeSwitchTest, CollectsOnlyAttachedDevicesInEnumerationOrder) {
    display.AddDevice(u"\\\\.\\DISPLAY1", 0);
    // The extra 0x4 shows that the attached flag is tested as one bit; comparing the whole value
    // for equality would drop this device.
    display.AddDevice(u"\\\\.\\DISPLAY2", kDisplayAttachedToDesktop | 0x4);
    // Flags that are not zero but lack the attached bit must not count as attached either.
    display.AddDevice(u"\\\\.\\DISPLAY3", 0x8);
    display.AddDevice(u"\\\\.\\DISPLAY4", kDisplayAttachedToDesktop);

    const std::vector<DisplayDevice> devices = CollectDisplayDevices(display);

    // Fatal on a wrong count, since the next lines index both elements.
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].name, u"\\\\.\\DISPLAY2");
    EXPECT_EQ(devices[1].name, u"\\\\.\\DISPLAY4");
}

TEST_F(DisplayModeSwitchTest, ChangesFirstAttachedDisplayThenPausesAndBroadcasts) {
    display.AddDevice(u"\\\\.\\DISPLAY1", 0);  // detached, comes first: skipped
    display.AddDevice(u"\\\\.\\DISPLAY2", kDisplayAttachedToDesktop);
    display.AddDevice(u"\\\\.\\DISPLAY3", kDisplayAttachedToDesktop);
    display.SetCurrentMode("\\\\.\\DISPLAY2", 1024, 768, 32);
    // This attached display has a readable mode too, so its absence from the log shows that the
    // first one was chosen, not that reading this one failed.
    display.SetCurrentMode("\\\\.\\DISPLAY3", 1024, 768, 32);

    const DisplayModeResult result = SetDisplayMode(display, sleeper, 800, 600);

    EXPECT_EQ(result.outcome, DisplayModeOutcome::Changed);
    // wParam: colour depth; lParam: 800 (0x320) low word, 600 (0x258) high word.
    EXPECT_EQ(log.calls, (std::vector<std::string>{
                             "read mode \\\\.\\DISPLAY2",
                             "change mode \\\\.\\DISPLAY2 800x600",
                             "sleep 1000",
                             "broadcast WM_DISPLAYCHANGE 32 0x02580320",
                             "sleep 500",
                         }));
}

TEST_F(DisplayModeSwitchTest, CarriesEveryOtherSettingOfTheCurrentModeOver) {
    display.AddDevice(u"\\\\.\\DISPLAY1", kDisplayAttachedToDesktop);
    display.SetCurrentMode("\\\\.\\DISPLAY1", 1280, 1024, 16);

    SetDisplayMode(display, sleeper, 640, 480);

    ASSERT_EQ(display.changes.size(), 1u);
    const DisplayMode& asked = display.changes[0];
    EXPECT_EQ(asked.bitsPerPixel, 16u);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the check
    // below can report a lost record.
    const auto* record = std::any_cast<FakeModeRecord>(&asked.platformRecord);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->refreshHz, 75);
    EXPECT_EQ(record->positionX, 1280);
    // Index 3 is the broadcast, after the read, the change and the first pause. The depth 16 comes
    // from the current mode; 0x01E0 is 480 and 0x0280 is 640.
    EXPECT_EQ(log.calls.at(3), "broadcast WM_DISPLAYCHANGE 16 0x01E00280");
}

TEST_F(DisplayModeSwitchTest, ChangesOnlyWhenWidthOrHeightDiffers) {
    struct Case {
        std::int32_t width, height;
        DisplayModeOutcome outcome;
    };
    const Case cases[] = {
        {1024, 768, DisplayModeOutcome::AlreadySet},
        {1024, 600, DisplayModeOutcome::Changed},  // only the height differs
        {800, 768, DisplayModeOutcome::Changed},   // only the width differs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // A fresh log and display per case, because a successful change would leave its size as
        // the current mode for the next case.
        CallLog caseLog;
        FakeDisplay caseDisplay{caseLog};
        FakeSleeper caseSleeper{caseLog, clock};
        caseDisplay.AddDevice(u"D", kDisplayAttachedToDesktop);
        caseDisplay.SetCurrentMode("D", 1024, 768);

        EXPECT_EQ(SetDisplayMode(caseDisplay, caseSleeper, c.width, c.height).outcome, c.outcome);
        // An unchanged mode costs just the read; a change adds the request, a pause, the broadcast
        // and a second pause, which makes five calls.
        const std::size_t expectedCalls = c.outcome == DisplayModeOutcome::AlreadySet ? 1 : 5;
        EXPECT_EQ(caseLog.calls.size(), expectedCalls);
    }
}

TEST_F(DisplayModeSwitchTest, RefusedChangeMakesNoPauseAndNoBroadcast) {
    constexpr std::int32_t kBadMode = -2;
    constexpr std::int32_t kRestartNeeded = 1;
    // Both signs count as refused, so a check for negative results alone would take 1 for a
    // success.
    for (const std::int32_t refusal : {kBadMode, kRestartNeeded}) {
        SCOPED_TRACE(refusal);
        CallLog caseLog;
        FakeDisplay caseDisplay{caseLog};
        FakeSleeper caseSleeper{caseLog, clock};
        caseDisplay.AddDevice(u"D", kDisplayAttachedToDesktop);
        caseDisplay.SetCurrentMode("D", 1024, 768);
        caseDisplay.changeResult = refusal;

        const DisplayModeResult result = SetDisplayMode(caseDisplay, caseSleeper, 1000, 700);

        EXPECT_EQ(result.outcome, DisplayModeOutcome::Refused);
        EXPECT_EQ(result.changeResult, refusal);
        EXPECT_EQ(caseLog.calls, (std::vector<std::string>{"read mode D", "change mode D 1000x700"}));
    }
}

TEST_F(DisplayModeSwitchTest, ATestAsksTheSameChangeAndChangesNothing) {
    display.AddDevice(u"D", 0);
    display.AddDevice(u"E", kDisplayAttachedToDesktop);
    display.SetCurrentMode("E", 1024, 768, 16);

    // The size equals the current one, so this call ends after the read without asking the
    // display. That is why the three calls of this test leave two entries in display.changes.
    EXPECT_EQ(TestDisplayMode(display, 1024, 768).outcome, DisplayModeOutcome::AlreadySet);
    EXPECT_EQ(TestDisplayMode(display, 800, 600).outcome, DisplayModeOutcome::Changed);
    display.changeResult = -2;
    const DisplayModeResult refused = TestDisplayMode(display, 640, 480);
    EXPECT_EQ(refused.outcome, DisplayModeOutcome::Refused);
    EXPECT_EQ(refused.changeResult, -2);

    // No pause, no broadcast, and the mode is still the one before.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"read mode E", "read mode E", "test mode E 800x600", "read mode E",
                                                   "test mode E 640x480"}));
    // The fake stores a new mode just for an applied change, so 1024 here shows that the requests
    // went out as tests.
    EXPECT_EQ(display.modes["E"].width, 1024u);
    // The mode asked for is the current one, resized: the rest of its record carried over.
    ASSERT_EQ(display.changes.size(), 2u);
    EXPECT_EQ(display.changes[0].bitsPerPixel, 16u);
    const auto* record = std::any_cast<FakeModeRecord>(&display.changes[0].platformRecord);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->refreshHz, 75);
}

TEST_F(DisplayModeSwitchTest, NoAttachedDisplayOrUnreadableModeChangesNothing) {
    display.AddDevice(u"D", 0);
    // The fake does not log device enumeration, so an empty log means that no mode was even read.
    EXPECT_EQ(SetDisplayMode(display, sleeper, 800, 600).outcome, DisplayModeOutcome::NoDisplay);
    EXPECT_TRUE(log.calls.empty());

    display.AddDevice(u"E", kDisplayAttachedToDesktop);  // attached, but its mode cannot be read
    EXPECT_EQ(SetDisplayMode(display, sleeper, 800, 600).outcome, DisplayModeOutcome::ModeUnreadable);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"read mode E"}));
}

}  // namespace
}  // namespace ql::test
