/*
 * Checks that RunProgram starts a program, waits with the given limit, closes the handles and
 * returns 0, or returns the system's error when the start fails. The log shows the calls and the
 * sink shows the trace wording.
 */
#include <gtest/gtest.h>

#include "LaunchFakes.h"
#include "launch/ProgramRunner.h"

namespace ql::test {
namespace {

class ProgramRunnerTest : public ::testing::Test {
protected:
    CallLog log;
    FakeClock clock;
    FakeTraceSink sink;
    LaunchTrace trace{sink, clock, 4};
    FakeProcesses processes{log};
};

// The limit is given in seconds and passed on in milliseconds, so 10 becomes 10000. Zero stays a
// real limit, distinct from kNoWaitLimit.
TEST_F(ProgramRunnerTest, PassesTheArgumentTextAloneAsCommandLineAndWaitsWithTheLimit) {
    const struct {
        std::u16string_view args;
        std::int32_t waitSeconds;
        const char* startCall;
        const char* waitCall;
    } cases[] = {
        {u"-x 1", kNoWaitLimit, "start K:\\app.exe [-x 1]", "wait no limit"},
        {u"", kNoWaitLimit, "start K:\\app.exe []", "wait no limit"},
        {u"", 10, "start K:\\app.exe []", "wait 10000 ms"},
        {u"", 0, "start K:\\app.exe []", "wait 0 ms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waitCall);
        log.calls.clear();
        EXPECT_EQ(RunProgram({u"program", u"K:\\app.exe", c.args, c.waitSeconds}, processes, trace), 0u);
        EXPECT_EQ(log.calls, (std::vector<std::string>{c.startCall, c.waitCall, "close"}));
    }
}

// A timeout still counts as success. Closing the process and thread handles does not end the
// program, so it can go on running.
TEST_F(ProgramRunnerTest, ProgramOutlivingTheLimitIsLeftRunningWithBothHandlesClosed) {
    processes.longRunning.insert("K:\\slow.exe");

    EXPECT_EQ(RunProgram({u"pre-start program", u"K:\\slow.exe", u"", 10}, processes, trace), 0u);

    EXPECT_EQ(processes.closedHandles.size(), 2u);
    EXPECT_EQ(sink.lines.back(),
              "QLauncher: +0 ms entry 4: pre-start program still running after 10 s, left running\n");
}

TEST_F(ProgramRunnerTest, FailedStartGivesTheSystemErrorAtOnceWithoutWaiting) {
    processes.startErrors["K:\\missing.exe"] = kErrorFileNotFound;

    EXPECT_EQ(RunProgram({u"program", u"K:\\missing.exe", u"", kNoWaitLimit}, processes, trace), kErrorFileNotFound);

    // A failed start leaves nothing to wait for or close, so the start is the sole call.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"start K:\\missing.exe []"}));
    EXPECT_EQ(sink.lines,
              (std::vector<std::string>{"QLauncher: +0 ms entry 4: program started (error 2): K:\\missing.exe\n"}));
}

}  // namespace
}  // namespace ql::test
