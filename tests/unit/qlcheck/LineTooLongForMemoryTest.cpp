// A menu line too long for memory ends the reading there, for a reason of its own: the load
// still finishes with what was read before it, and says which line did not fit. A program of
// its own, because it replaces the global operator new to make large allocations fail on demand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "ConfigFakes.h"
#include "Printers.h"
#include "ViewCallPrinters.h"
#include "config/ConfigurationReader.h"
#include "config/LineReader.h"
#include "tools/qlcheck/Qlcheck.h"
#include "tools/qlcheck/RecordingView.h"

namespace {
std::size_t g_largestAllocation = SIZE_MAX;  // larger requests fail with std::bad_alloc
std::size_t g_allocationsToFailure = 0;      // when not 0, the allocation that counts it down to 0 fails
}  // namespace

// The standard library's operator delete releases with free, which matches.
void* operator new(std::size_t size) {
    if (size > g_largestAllocation) throw std::bad_alloc();
    if (g_allocationsToFailure != 0 && --g_allocationsToFailure == 0) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

namespace ql {
namespace {

constexpr std::size_t kMemoryLimit = 1 << 20;

// Large allocations fail while it lives.
struct MemoryLimit {
    MemoryLimit() { g_largestAllocation = kMemoryLimit; }
    ~MemoryLimit() { g_largestAllocation = SIZE_MAX; }
};

// The allocation number `count` from now fails, once, while it lives.
class FailingAllocation {
public:
    explicit FailingAllocation(std::size_t count) { g_allocationsToFailure = count; }
    ~FailingAllocation() { g_allocationsToFailure = 0; }
    // False when fewer allocations came, so that none failed.
    bool failed() const { return g_allocationsToFailure == 0; }
};

const std::string kHugeLine = "-c \"" + std::string(4 * kMemoryLimit, 'x') + "\"";

// qlcheck's file system for menus that name no file it could find.
struct NoFiles : CheckFileSystem {
    PathKind Kind(std::u16string_view) override { return PathKind::Missing; }
    std::string ReadStart(std::u16string_view, std::size_t) override { return {}; }
};

// qlcheck's check of menu as menu.txt, made while large allocations fail.
std::unique_ptr<CheckResult> CheckWithinLimit(const std::string& menu) {
    testing::FakeConfigFiles api;
    api.AddFile(u"menu.txt", menu);
    NoFiles files;
    QlcheckSystem system{[&](std::u16string_view path) { return api.OpenForReading(path); }, files};
    RecordingView view;
    std::unique_ptr<CheckResult> result;
    const MemoryLimit limit;
    EXPECT_NO_THROW(result = CheckMenu(u"-f \"menu.txt\"", system, view));
    return result;
}

TEST(LineTooLongForMemory, EndsTheReadingAndDropsTheCutLine) {
    const std::string bytes = "a\n\nc\n" + kHugeLine + "\nb\n";
    testing::FakeByteSource source(bytes);
    RawLine line;
    std::vector<std::size_t> lengths;
    {
        const MemoryLimit limit;
        LineReader reader(source);
        while (reader.Next(line)) lengths.push_back(line.text.size());
        EXPECT_EQ(reader.end(), ReadEnd::OutOfMemory);
        EXPECT_EQ(reader.lineNumber(), 4u);
    }
    // Neither a piece of the long line nor "b" comes.
    EXPECT_EQ(lengths, (std::vector<std::size_t>{1, 0, 1}));
}

TEST(LineTooLongForMemory, TheLoadKeepsWhatCameBefore) {
    testing::FakeConfigFiles api;
    api.AddFile(u"menu.txt", "-q \"Quit\"\n[Default]\n-e \"C:\\a.exe\"\n[DefaultEnd]\n" + kHugeLine +
                                 "\n-k \"1:2:3\"\n[Default]\n-e \"C:\\b.exe\"\n[DefaultEnd]\n");
    RecordingView view;
    LaunchEntries entries;
    LauncherConfig config;
    std::optional<ReadEndEvent> end;
    {
        const MemoryLimit limit;
        EXPECT_NO_THROW(end = LoadConfiguration(u"-f \"menu.txt\"", view, api, entries, config));
    }
    ASSERT_TRUE(end);
    EXPECT_EQ(end->reason, ReadEnd::OutOfMemory);
    EXPECT_EQ(end->cutLineNumber, 5u);
    EXPECT_EQ(end->lastLineNumber, 4u);
    const std::vector<ViewCall> expected = {{"SetCaptionText", std::nullopt, u""},
                                            {"SetCloseText", std::nullopt, u"Quit"}};
    EXPECT_EQ(view.calls(), expected);
    EXPECT_EQ(entries[0].programPath, u"C:\\a.exe");
    EXPECT_TRUE(entries[1].programPath.empty());
    // The load finished: the default background, as no -k was read.
    EXPECT_EQ(config.background, (Rgb{232, 232, 232}));
}

// qlcheck names the line that did not fit, even behind a full list of warnings, and reads
// nothing of it as a value.
TEST(LineTooLongForMemory, QlcheckWarnsOfTheCutLine) {
    for (const std::size_t before : {std::size_t{0}, WarningList::kDefaultLimit + 5}) {
        std::string ignoredLines;
        for (std::size_t n = 0; n < before; ++n) ignoredLines += "x\n";
        const std::unique_ptr<CheckResult> result =
            CheckWithinLimit(ignoredLines + "-c \"A\"\n[Default]\n-e \"C:\\a.exe\"\n" + kHugeLine + "\n[DefaultEnd]\n");
        ASSERT_TRUE(result);
        const std::uint32_t cutLine = static_cast<std::uint32_t>(before) + 4;
        std::vector<std::string> codes;
        for (const Warning& w : result->warnings.kept()) {
            if (w.line == cutLine) codes.push_back(w.code);
        }
        EXPECT_EQ(codes, std::vector<std::string>{"out-of-memory"}) << before;
        // The block is open where the reading stopped; the file may close it further on.
        int blockOpen = 0;
        for (const Warning& w : result->warnings.kept()) {
            if (std::string(w.code) != "block-open") continue;
            ++blockOpen;
            EXPECT_EQ(w.message.find("never closed"), std::string::npos) << w.message;
            EXPECT_NE(w.message.find("line " + std::to_string(cutLine) + ", which did not fit"), std::string::npos)
                << w.message;
        }
        EXPECT_EQ(blockOpen, before == 0 ? 1 : 0) << "a full list keeps no more ordinary warnings";
    }
}

// A line is held once, not in room grown by doubling: one whose text fits once (800 KB here)
// but not twice is read whole, and qlcheck checks it whole, to its last option.
TEST(LineTooLongForMemory, ALineThatFitsOnceIsReadAndCheckedWhole) {
    const std::size_t length = kMemoryLimit * 2 / 5;
    const std::string line = "[default " + std::string(length, 'x') + " -c \"A\"";
    const std::unique_ptr<CheckResult> result = CheckWithinLimit(line + "\n-q \"Quit\"\n");
    ASSERT_TRUE(result);
    std::vector<std::string> codes;
    for (const Warning& w : result->warnings.kept()) codes.push_back(std::to_string(w.line) + " " + w.code);
    EXPECT_EQ(codes, std::vector<std::string>{"1 not-a-marker"});
    EXPECT_EQ(result->facts.caption.value, u"A");
    EXPECT_EQ(result->facts.caption.line, 1u);
    EXPECT_EQ(result->facts.closeText.line, 2u);
}

// A line of quotes that fits the reader is checked whole within the same memory: the check
// keeps nothing for each quote.
TEST(LineTooLongForMemory, ALineOfQuotesThatFitsIsCheckedWhole) {
    // Its u16 text fits the limit; eight bytes a quote would not.
    const std::unique_ptr<CheckResult> result = CheckWithinLimit(std::string(kMemoryLimit / 5, '"') + "\n-c \"A\"\n");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->warnings.kept().size(), 1u);
    EXPECT_EQ(result->warnings.kept()[0].line, 1u);
    EXPECT_EQ(std::string(result->warnings.kept()[0].code), "ignored-line");
    EXPECT_EQ(result->facts.caption.line, 2u);
}

// Wherever memory runs out in a run of qlcheck, the run ends with a report that says so, or
// with no report and exit 2; it never aborts, and never passes a cut check for a whole one.
TEST(LineTooLongForMemory, QlcheckSaysSoWhereverMemoryRunsOut) {
    // A menu with warnings of lines, and one whose only warning is of the file as a whole.
    const std::string menus[] = {
        "-c \"Menu\" -q \"Quit\"\n! comment\n[Default]\n-t \"A\" -r \"800:600\"\n-t \"B\" -Z\n[DefaultEnd]\n", ""};
    NoFiles files;
    for (const std::string& menu : menus) {
        for (const bool json : {false, true}) {
            std::vector<std::u16string> args = {u"menu.txt"};
            if (json) args.insert(args.begin(), u"--json");
            const auto run = [&](std::size_t failAt, std::string& out, std::string& error, bool& failed) {
                testing::FakeConfigFiles api;
                api.AddFile(u"menu.txt", menu);
                QlcheckSystem system{[&](std::u16string_view path) { return api.OpenForReading(path); }, files};
                const FailingAllocation failing(failAt);
                const int code = RunQlcheck(args, system, out, error);
                failed = failing.failed();
                return code;
            };
            std::string whole;
            std::string error;
            bool failed = false;
            ASSERT_EQ(run(0, whole, error, failed), kQlcheckWarnings);
            std::size_t failures = 0;
            std::size_t checkCut = 0;  // runs whose checking of a line ran short and said so
            for (std::size_t failAt = 1;; ++failAt) {
                std::string out;
                error.clear();
                int code = 0;
                ASSERT_NO_THROW(code = run(failAt, out, error, failed)) << failAt;
                if (!failed) break;
                ++failures;
                if (code == kQlcheckWarnings) {
                    // A failure the library absorbed (a sort's buffer) changes nothing.
                    if (out != whole) {
                        EXPECT_NE(out.find("out-of-memory"), std::string::npos) << failAt << "\n" << out;
                    }
                    if (out.find("ran short of memory while checking") != std::string::npos) ++checkCut;
                } else {
                    EXPECT_EQ(code, kQlcheckNotWritten) << failAt;
                    EXPECT_TRUE(out.empty());
                    EXPECT_NE(error.find("out of memory"), std::string::npos) << failAt << error;
                }
            }
            EXPECT_GT(failures, 10u) << json << menu;
            EXPECT_GT(checkCut, 0u) << json << menu;
        }
    }
}

}  // namespace
}  // namespace ql
