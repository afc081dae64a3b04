// qlcheck.exe leaves the console as it found it: the code page and the mode it changed for the
// report are put back, and the code page is switched only when the console does not show UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/qlcheck/ConsoleSession.h"

namespace ql {
namespace {

class FakeConsole : public ConsoleApi {
public:
    std::optional<std::uint32_t> OutputMode() override { return mode; }
    bool SetOutputMode(std::uint32_t newMode) override {
        calls.push_back("mode " + std::to_string(newMode));
        return modeSettable;
    }
    std::uint32_t OutputCodePage() override { return codePage; }
    bool SetOutputCodePage(std::uint32_t newCodePage) override {
        calls.push_back("code page " + std::to_string(newCodePage));
        return true;
    }

    std::optional<std::uint32_t> mode;
    bool modeSettable = true;
    std::uint32_t codePage = 437;
    std::vector<std::string> calls;
};

struct Case {
    const char* name;
    std::optional<std::uint32_t> mode;
    bool modeSettable;
    std::uint32_t codePage;
    bool colour;
    std::vector<std::string> whileOpen;  // the calls of the constructor
    std::vector<std::string> atEnd;      // the calls of the destructor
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
        std::size_t openCalls = 0;
        {
            const ConsoleSession session(console);
            EXPECT_EQ(session.colour(), c.colour);
            EXPECT_EQ(console.calls, c.whileOpen);
            openCalls = console.calls.size();
        }
        const std::vector<std::string> atEnd(console.calls.begin() + static_cast<std::ptrdiff_t>(openCalls),
                                             console.calls.end());
        EXPECT_EQ(atEnd, c.atEnd);
    }
}

}  // namespace
}  // namespace ql
