#include <gtest/gtest.h>

#include "../ui/UiFakes.h"
#include "app/MissingConfiguration.h"

namespace {

using ql::test::CallLog;
using ql::test::Narrow;

TEST(MissingConfigurationTest, MessageNamesThePathUnchanged) {
    EXPECT_EQ(Narrow(ql::MissingConfigurationMessage(u" C:\\Menus\\main.txt").view()),
              "' C:\\Menus\\main.txt' File Not Found!");
    EXPECT_EQ(Narrow(ql::MissingConfigurationMessage(u"").view()), "'' File Not Found!");
}

TEST(MissingConfigurationTest, MessageKeepsItsFirst127Characters) {
    const std::u16string path(110, u'p');
    const std::string message = Narrow(ql::MissingConfigurationMessage(path).view());
    EXPECT_EQ(message.size(), 127u);
    EXPECT_EQ(message, "'" + std::string(110, 'p') + "' File Not Found");  // the "!" is cut first

    const std::string longest = Narrow(ql::MissingConfigurationMessage(std::u16string(127, u'p')).view());
    EXPECT_EQ(longest, "'" + std::string(126, 'p'));
}

TEST(MissingConfigurationTest, ReactionHidesCloseTellsTheUserNotifiesPausesAndEnds) {
    CallLog log;
    ql::test::FakeLauncherControls window(log);
    ql::test::FakeWindowMessaging windows(log);
    ql::test::FakeClock clock;
    ql::test::FakeSleeper sleeper(log, clock);

    ql::ReactToMissingConfiguration(u"menu.txt", window, windows, sleeper);

    const std::vector<std::string> expected = {
        "hide 2",
        "box ''menu.txt' File Not Found!' 'Configuration File Error'",
        "find window Launch",
        "find child Edit of 7",
        "post 9 0x5F6 1 1",
        "sleep 2000",
        "end 0",
    };
    EXPECT_EQ(log.calls, expected);
}

}  // namespace
