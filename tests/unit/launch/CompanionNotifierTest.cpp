/*
 * Runs NotifyCompanion against a table of desktops and scripted post results, and compares both
 * the returned outcome and the exact sequence of lookups, posts and sleeps in the log. Fresh fakes
 * for each case keep queued results and logged calls from carrying over.
 */
#include <gtest/gtest.h>

#include "LaunchFakes.h"
#include "launch/CompanionNotifier.h"

namespace ql::test {
namespace {

// In the failing case three posts are tried and each is followed by a 1000 ms sleep, the last one
// too. The fourth queued result, a true, would turn the outcome into Posted if a fourth attempt
// were made.
TEST(CompanionNotifierTest, PostsToTheEditChildWithRetriesAndGivesUpSilently) {
    const struct {
        const char* name;
        WindowHandle companion;
        WindowHandle editChild;
        // Used up one per post; an empty list means success, so each failing attempt needs its own
        // false.
        std::deque<bool> postResults;
        NotifyOutcome outcome;
        std::vector<std::string> calls;
    } cases[] = {
        {"first post succeeds",
         7,
         9,
         {true},
         NotifyOutcome::Posted,
         {"find window Launch", "find child Edit of 7", "post 9 0x5F6 1 1"}},
        {"second post succeeds",
         7,
         9,
         {false, true},
         NotifyOutcome::Posted,
         {"find window Launch", "find child Edit of 7", "post 9 0x5F6 1 1", "sleep 1000", "post 9 0x5F6 1 1"}},
        {"every post fails",
         7,
         9,
         {false, false, false, true},
         NotifyOutcome::GaveUp,
         {"find window Launch", "find child Edit of 7", "post 9 0x5F6 1 1", "sleep 1000", "post 9 0x5F6 1 1",
          "sleep 1000", "post 9 0x5F6 1 1", "sleep 1000"}},
        {"no companion window", kNoWindow, 9, {}, NotifyOutcome::NoCompanion, {"find window Launch"}},
        {"no Edit child", 7, kNoWindow, {}, NotifyOutcome::NoEditChild, {"find window Launch", "find child Edit of 7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CallLog log;
        FakeClock clock;
        FakeSleeper sleeper{log, clock};
        FakeWindowMessaging windows{log};
        windows.companion = c.companion;
        windows.editChild = c.editChild;
        windows.postResults = c.postResults;

        EXPECT_EQ(NotifyCompanion(windows, sleeper), c.outcome);
        EXPECT_EQ(log.calls, c.calls);
    }
}

}  // namespace
}  // namespace ql::test
