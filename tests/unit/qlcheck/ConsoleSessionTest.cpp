// qlcheck.exe leaves the console as it found it: the code page and the mode it changed for the
// report are put back, once, by whichever way out comes first, and the code page is switched
// only when the console does not show UTF-8.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "tools/qlcheck/ConsoleSession.h"

namespace ql {
namespace {

// Static storage, where the exit handlers reach it while the process ends: no destructor runs.
static_assert(std::is_trivially_destructible_v<ConsoleSession>);

class FakeConsole : public Console {
public:
    std::optional<std::uint32_t> OutputMode() override { return mode; }
    bool SetOutputMode(std::uint32_t newMode) override {
        calls.push_back("mode " + std::to_string(newMode));
        if (modeSettable) mode = newMode;
        return modeSettable;
    }
    std::uint32_t OutputCodePage() override { return codePage; }
    bool SetOutputCodePage(std::uint32_t newCodePage) override {
        calls.push_back("code page " + std::to_string(newCodePage));
        codePage = newCodePage;
        if (newCodePage == kUtf8CodePage && duringSwitch) duringSwitch();
        return true;
    }

    std::optional<std::uint32_t> mode;
    bool modeSettable = true;
    std::uint32_t codePage = 437;
    std::vector<std::string> calls;
    std::function<void()> duringSwitch;  // runs inside the switch to UTF-8
};

struct Case {
    const char* name;
    std::optional<std::uint32_t> mode;
    bool modeSettable;
    std::uint32_t codePage;
    bool colour;
    std::vector<std::string> whileOpen;  // the calls of Open
    std::vector<std::string> atEnd;      // the calls of Close
};

TEST(ConsoleSession, PutsBackWhatItChanged) {
    const Case cases[] = {
        {"no console: a file or a pipe", std::nullopt, true, 437, false, {}, {}},
        {"a console in code page 437", 3u, true, 437, true, {"code page 65001", "mode 7"}, {"mode 3", "code page 437"}},
        {"a console that already shows UTF-8 and colours", 7u, true, kUtf8CodePage, true, {}, {}},
        {"a console without ANSI sequences", 3u, false, 850, false, {"code page 65001", "mode 7"}, {"code page 850"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeConsole console;
        console.mode = c.mode;
        console.modeSettable = c.modeSettable;
        console.codePage = c.codePage;
        ConsoleSession session;
        session.Open(console);
        EXPECT_EQ(session.colour(), c.colour);
        EXPECT_EQ(console.calls, c.whileOpen);
        console.calls.clear();
        session.Close(console);
        EXPECT_EQ(console.calls, c.atEnd);
        EXPECT_EQ(console.mode, c.mode);
        EXPECT_EQ(console.codePage, c.codePage);
    }
}

// Ctrl+C during the report and then the normal end, or an abort after Ctrl+C: the second way
// out finds the console put back and must not put back again (the user may have changed it
// since, from another program in the same window).
TEST(ConsoleSession, OnlyTheFirstWayOutPutsBack) {
    FakeConsole console;
    console.mode = 3u;
    ConsoleSession session;
    session.Open(console);
    session.Close(console);
    console.calls.clear();
    console.codePage = 1252;
    session.Close(console);
    EXPECT_EQ(console.calls, std::vector<std::string>{});
    EXPECT_EQ(console.codePage, 1252u);
}

// Ctrl+C before qlcheck switched the console: the process is ending, so nothing is switched.
TEST(ConsoleSession, ClosedBeforeOpenChangesNothing) {
    FakeConsole console;
    console.mode = 3u;
    ConsoleSession session;
    session.Close(console);
    session.Open(console);
    EXPECT_EQ(console.calls, std::vector<std::string>{});
    EXPECT_FALSE(session.colour());
}

// Ctrl+C while the main thread is switching the console: the control handler's thread waits
// for the switch and puts everything back; the normal end after it changes nothing.
TEST(ConsoleSession, CloseOnAnotherThreadDuringOpenLeavesTheConsoleAsItWas) {
    FakeConsole console;
    console.mode = 3u;
    ConsoleSession session;
    std::thread handler;
    std::atomic<bool> closing{false};
    console.duringSwitch = [&] {
        handler = std::thread([&] {
            closing = true;
            session.Close(console);
        });
        while (!closing) std::this_thread::yield();
        // Time for the handler to get as far as it can while Open has not finished.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    session.Open(console);
    handler.join();
    session.Close(console);
    EXPECT_EQ(console.mode, std::optional<std::uint32_t>(3u));
    EXPECT_EQ(console.codePage, 437u);
    EXPECT_EQ(console.calls, (std::vector<std::string>{"code page 65001", "mode 7", "mode 3", "code page 437"}));
}

}  // namespace
}  // namespace ql
