// A menu line too long for memory ends the file there, as a read error does: the load still
// finishes with what was read before it. A program of its own, because it replaces the global
// operator new to make large allocations fail on demand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "MemoryFiles.h"
#include "Printers.h"
#include "config/ConfigurationReader.h"
#include "config/LineReader.h"
#include "tools/qlcheck/RecordingView.h"

namespace {
std::size_t g_largestAllocation = SIZE_MAX;  // larger requests fail with std::bad_alloc
}  // namespace

// The standard library's operator delete releases with free, which matches.
void* operator new(std::size_t size) {
    if (size > g_largestAllocation) throw std::bad_alloc();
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

const std::string kHugeLine = "-c \"" + std::string(4 * kMemoryLimit, 'x') + "\"";

TEST(LineTooLongForMemory, EndsTheFileLikeAReadError) {
    const std::string bytes = "a\n" + kHugeLine + "\nb\n";
    testing::MemorySource source(bytes);
    RawLine line;
    std::vector<std::size_t> lengths;
    {
        const MemoryLimit limit;
        LineReader reader(source);
        while (reader.Next(line)) lengths.push_back(line.text.size());
        EXPECT_EQ(reader.end(), ReadEnd::EndOfData);
    }
    ASSERT_GE(lengths.size(), 1u);
    EXPECT_EQ(lengths[0], 1u);
    // What fitted of the long line may come as a last line; "b" never does.
    ASSERT_LE(lengths.size(), 2u);
    if (lengths.size() == 2) {
        EXPECT_LT(lengths[1], kHugeLine.size());
    }
}

TEST(LineTooLongForMemory, TheLoadKeepsWhatCameBefore) {
    testing::MemoryReaderApi api;
    api.AddFile(u"menu.txt", "-q \"Quit\"\n[Default]\n-e \"C:\\a.exe\"\n[DefaultEnd]\n" + kHugeLine +
                                      "\n-k \"1:2:3\"\n[Default]\n-e \"C:\\b.exe\"\n[DefaultEnd]\n");
    RecordingView view;
    LaunchEntries entries;
    LauncherConfig config;
    {
        const MemoryLimit limit;
        EXPECT_NO_THROW(LoadConfiguration(u"-f \"menu.txt\"", view, api, entries, config));
    }
    const std::vector<ViewCall> expected = {{"SetCaptionText", std::nullopt, u""},
                                            {"SetCloseText", std::nullopt, u"Quit"}};
    EXPECT_EQ(view.calls(), expected);
    EXPECT_EQ(entries[0].programPath, u"C:\\a.exe");
    EXPECT_TRUE(entries[1].programPath.empty());
    // The load finished: the default background, as no -k was read.
    EXPECT_EQ(api.brushes, (std::vector<Rgb>{Rgb{232, 232, 232}}));
}

}  // namespace
}  // namespace ql
