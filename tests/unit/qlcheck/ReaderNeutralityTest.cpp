// Reading with the warning hooks must give the launcher exactly what reading without them
// gives: the same records, the same window calls, the same background colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Printers.h"
#include "ViewCallPrinters.h"
#include "WarningFixtures.h"
#include "config/ConfigurationReader.h"
#include "tools/qlcheck/warnings/ReadChecker.h"

namespace ql::testing {
namespace {

// Everything one reading leaves behind: the calls made on the window, the entries and the
// settings.
struct Load {
    RecordingView view;
    LaunchEntries entries;
    LauncherConfig config;
};

// Reads the bytes as menu.txt into a new Load, with a file system of its own, so two readings
// share nothing that could hide a difference. A null observer means reading without the hooks.
std::unique_ptr<Load> LoadBytes(const std::string& bytes, ReadObserver* observer) {
    FakeConfigFiles api;
    api.AddFile(u"menu.txt", bytes);
    auto load = std::make_unique<Load>();
    LoadConfiguration(u"-f \"menu.txt\"", load->view, api, load->entries, load->config, observer);
    return load;
}

void ExpectSameLoad(const std::string& name, const std::string& bytes) {
    SCOPED_TRACE(name);
    WarningList warnings;
    ReadFacts facts;
    // What the checker gathers is thrown away; it is here only so that its hooks run during the
    // first reading.
    ReadChecker checker(warnings, facts);
    const auto with = LoadBytes(bytes, &checker);
    const auto without = LoadBytes(bytes, nullptr);

    EXPECT_EQ(with->view.calls(), without->view.calls());
    EXPECT_EQ(with->config.currentEntry, without->config.currentEntry);
    EXPECT_EQ(with->config.background, without->config.background);
    EXPECT_EQ(with->config.configPath, without->config.configPath);
    // Entries are compared field by field, so a field added to LaunchEntry goes unchecked until it
    // gets a line here.
    for (std::size_t i = 0; i < with->entries.size(); ++i) {
        const LaunchEntry& a = with->entries[i];
        const LaunchEntry& b = without->entries[i];
        EXPECT_EQ(a.mapDirectory, b.mapDirectory) << "entry " << i;
        EXPECT_EQ(a.programPath, b.programPath) << "entry " << i;
        EXPECT_EQ(a.programArgs, b.programArgs) << "entry " << i;
        EXPECT_EQ(a.imagePath, b.imagePath) << "entry " << i;
        EXPECT_EQ(a.displayWidth, b.displayWidth) << "entry " << i;
        EXPECT_EQ(a.displayHeight, b.displayHeight) << "entry " << i;
        EXPECT_EQ(a.available, b.available) << "entry " << i;
        EXPECT_EQ(a.launchFailed, b.launchFailed) << "entry " << i;
    }
}

TEST(ReaderNeutrality, FuzzCorpusReadsTheSameWithTheWarningHooks) {
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QL_FUZZ_CORPUS_DIR)) {
        // Binary mode keeps line ends and control bytes as they are, which matters for a corpus of
        // odd input.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        // For an empty file this sets the stream's fail bit, but str() still returns an empty
        // string, so the file is compared as an empty menu.
        bytes << in.rdbuf();
        ExpectSameLoad(entry.path().filename().string(), bytes.str());
        ++files;
    }
    // Without this, an empty corpus directory would let the test pass with nothing compared.
    EXPECT_GT(files, 0u) << "no corpus files in " << QL_FUZZ_CORPUS_DIR;
}

TEST(ReaderNeutrality, FixturesReadTheSameWithTheWarningHooks) {
    // These fixtures each raise a warning, so the hooks have something to report while the
    // readings are compared.
    for (const WarningFixture& fixture : WarningFixtures()) ExpectSameLoad(fixture.name, fixture.file);
    for (const CleanFixture& fixture : CleanFixtures()) ExpectSameLoad(fixture.name, fixture.file);
}

}  // namespace
}  // namespace ql::testing
