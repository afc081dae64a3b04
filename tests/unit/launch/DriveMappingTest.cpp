/*
 * Checks how a LaunchEntry becomes subst.exe runs for drive K: and a working directory. The
 * fixture hands a directory to MapEntryDrive and compares the shared call log, where the unmap run
 * comes before the map run. The WorkingDirectoryTest cases cover the directory cut out of the
 * program path and one that cannot be set.
 */
#include <gtest/gtest.h>

#include "LaunchFakes.h"
#include "launch/DriveMapping.h"
#include "launch/WorkingDirectory.h"

namespace ql::test {
namespace {

class DriveMappingTest : public ::testing::Test {
protected:
    void Map(std::u16string_view directory) {
        LaunchEntry entry;
        entry.mapDirectory.assign(directory);
        MapEntryDrive(entry, processes, currentDirectory, trace);
    }

    // Declared ahead of the trace and the fakes, which are built with references to these members.
    CallLog log;
    FakeClock clock;
    FakeTraceSink sink;
    LaunchTrace trace{sink, clock, 0};
    FakeProcesses processes{log};
    FakeCurrentDirectory currentDirectory{log};
};

// An empty mapDirectory drops the second run: four calls instead of eight.
TEST_F(DriveMappingTest, EntryWithoutDirectoryOnlyRemovesTheMapping) {
    Map(u"");
    EXPECT_EQ(log.calls, (std::vector<std::string>{
                             "cd c:\\windows\\system32",
                             "start C:\\WINDOWS\\system32\\subst.exe [subst.exe k: /d] tool",
                             "wait no limit",
                             "close",
                         }));
}

// The unlimited wait between the two starts ensures that the old mapping is gone before the new
// one is made.
TEST_F(DriveMappingTest, RemovesThenMapsEachFromTheSystemDirectoryAndWaitedFor) {
    Map(u"D:\\Apps\\Tool");
    EXPECT_EQ(log.calls, (std::vector<std::string>{
                             "cd c:\\windows\\system32",
                             "start C:\\WINDOWS\\system32\\subst.exe [subst.exe k: /d] tool",
                             "wait no limit",
                             "close",
                             "cd c:\\windows\\system32",
                             "start C:\\WINDOWS\\system32\\subst.exe [subst.exe k: D:\\Apps\\Tool] tool",
                             "wait no limit",
                             "close",
                         }));
}

TEST_F(DriveMappingTest, DirectoryWithBlanksAndShellCharactersTravelsAsOneQuotedArgument) {
    Map(u"D:\\My Apps & Co\\");
    // Call 5 is the start of the map run, after the four calls of the unmap run and one change of
    // directory. The trailing backslash is doubled because a single one would escape the closing
    // quote.
    EXPECT_EQ(log.calls.at(5), "start C:\\WINDOWS\\system32\\subst.exe [subst.exe k: \"D:\\My Apps & Co\\\\\"] tool");
}

TEST_F(DriveMappingTest, DirectoryOutsideTheAnsiCodePageIsPassedUnchanged) {
    Map(u"D:\\\u00DCbung\\\u4E2D");
    EXPECT_EQ(log.calls.at(5),
              "start C:\\WINDOWS\\system32\\subst.exe [subst.exe k: D:\\\\u{00DC}bung\\\\u{4E2D}] tool");
}

TEST_F(DriveMappingTest, FailedSubstStartDoesNotStopTheMapping) {
    // The error applies to both runs, as the fake does not use it up. Neither run then has a
    // process to wait for or close.
    processes.startErrors["C:\\WINDOWS\\system32\\subst.exe"] = kErrorFileNotFound;
    Map(u"D:\\Apps");
    EXPECT_EQ(log.calls, (std::vector<std::string>{
                             "cd c:\\windows\\system32",
                             "start C:\\WINDOWS\\system32\\subst.exe [subst.exe k: /d] tool",
                             "cd c:\\windows\\system32",
                             "start C:\\WINDOWS\\system32\\subst.exe [subst.exe k: D:\\Apps] tool",
                         }));
}

// Without a system directory there is no path to subst.exe, and even the change of directory is
// left out.
TEST_F(DriveMappingTest, UnknownSystemDirectoryStartsNothing) {
    processes.systemDirectory.clear();
    Map(u"D:\\Apps");
    EXPECT_TRUE(log.calls.empty());
}

// An empty directory and no directory are different results: a bare launch.exe gives the first, a
// path without that name the second.
TEST(WorkingDirectoryTest, DirectoryIsEverythingBeforeTheFirstLaunchExe) {
    const struct {
        std::u16string_view programPath;
        std::optional<std::u16string_view> directory;
    } cases[] = {
        {u"K:\\Tools\\launch.exe", u"K:\\Tools\\"},
        {u"K:\\Tools\\mylaunch.exe", u"K:\\Tools\\my"},  // the match may lie inside a file name
        {u"K:\\launch.exe\\launch.exe", u"K:\\"},
        {u"launch.exe", u""},
        {u"K:\\Tools\\Launch.exe", std::nullopt},  // case-sensitive
        {u"K:\\Tools\\run.exe", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.programPath));
        LaunchEntry entry;
        entry.programPath.assign(c.programPath);
        EXPECT_EQ(EntryWorkingDirectory(entry), c.directory);
    }
}

TEST(WorkingDirectoryTest, DirectoryThatCannotBeSetIsTracedAndLeavesTheOldOne) {
    CallLog log;
    FakeClock clock;
    FakeTraceSink sink;
    LaunchTrace trace{sink, clock, 1};
    FakeCurrentDirectory currentDirectory{log};
    // This is what the entry's path yields, cut before the match inside mylaunch.exe, so the fake
    // refuses it.
    currentDirectory.missing.insert("K:\\Tools\\my");
    LaunchEntry entry;
    entry.programPath.assign(u"K:\\Tools\\mylaunch.exe");

    SetEntryWorkingDirectory(entry, currentDirectory, trace);

    EXPECT_EQ(currentDirectory.current, "C:\\start");
    EXPECT_EQ(sink.lines,
              (std::vector<std::string>{"QLauncher: +0 ms entry 1: working directory not set: K:\\Tools\\my\n"}));
}

}  // namespace
}  // namespace ql::test
