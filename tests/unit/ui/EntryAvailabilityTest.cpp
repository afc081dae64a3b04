/*
 * Checks how an entry is judged available. The path to test is made from the entry's directory and
 * program, that file must exist, and entries 2 and 5 need one more file each. FakeFileSystem
 * answers from a list of existing paths and records which ones were asked for, so both the answer
 * and the order of the questions can be checked.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "UiFakes.h"
#include "ui/EntryAvailability.h"

namespace {

using ql::test::FakeFileSystem;
using ql::test::Narrow;

// Sets just the two fields the test path is made from; the others keep their initial values.
ql::LaunchEntry Entry(std::u16string_view mapDirectory, std::u16string_view programPath) {
    ql::LaunchEntry entry;
    entry.mapDirectory.assign(mapDirectory);
    entry.programPath.assign(programPath);
    return entry;
}

// The views point into string literals, which outlive the test run, so the cases can be copied
// freely.
struct TestPathCase {
    std::u16string_view mapDirectory;
    std::u16string_view programPath;
    std::u16string_view testPath;
};

void PrintTo(const TestPathCase& c, std::ostream* out) {
    *out << Narrow(c.mapDirectory) << " + " << Narrow(c.programPath);
}

class AvailabilityTestPathTest : public ::testing::TestWithParam<TestPathCase> {};

TEST_P(AvailabilityTestPathTest, TranslatesTheFirstCapitalKDrive) {
    const TestPathCase& c = GetParam();
    // Both sides are narrowed so that a failure prints readable text.
    EXPECT_EQ(Narrow(ql::AvailabilityTestPath(Entry(c.mapDirectory, c.programPath))), Narrow(c.testPath));
}

// The first "K:" and everything in front of it give way to the directory. In C:\LINK:\K:\a.exe the
// first match is the end of LINK:, so D:\x is followed by \K:\a.exe and the later K: stays.
// Without a match the directory is not used.
INSTANTIATE_TEST_SUITE_P(
    Cases, AvailabilityTestPathTest,
    ::testing::Values(TestPathCase{u"D:\\Apps\\Tool1", u"K:\\bin\\run.exe", u"D:\\Apps\\Tool1\\bin\\run.exe"},
                      // Joined unchanged: no separator added or removed.
                      TestPathCase{u"D:\\Data\\", u"K:\\TOOL\\RUN.EXE", u"D:\\Data\\\\TOOL\\RUN.EXE"},
                      TestPathCase{u"D:\\Data", u"K:RUN.EXE", u"D:\\DataRUN.EXE"},
                      // A small k is no drive to translate.
                      TestPathCase{u"D:\\Data", u"k:\\TOOL\\RUN.EXE", u"k:\\TOOL\\RUN.EXE"},
                      // No directory: a path from the root of the current drive.
                      TestPathCase{u"", u"K:\\TOOL\\RUN.EXE", u"\\TOOL\\RUN.EXE"},
                      // "K:" anywhere counts, and only its first occurrence.
                      TestPathCase{u"D:\\x", u"C:\\LINK:\\K:\\a.exe", u"D:\\x\\K:\\a.exe"},
                      TestPathCase{u"D:\\x", u"C:\\Game\\game.exe", u"C:\\Game\\game.exe"},
                      TestPathCase{u"D:\\x", u"", u""}));

TEST(EntryAvailabilityTest, LongestFieldsJoinWhole) {
    const std::u16string directory(127, u'd');
    // Both fields are 127 characters long. The program loses its two characters K:, so the joined
    // path has 127 + 125 = 252 and must not be cut to the length of one field.
    const std::u16string program = u"K:" + std::u16string(125, u'p');
    EXPECT_EQ(ql::AvailabilityTestPath(Entry(directory, program)), directory + std::u16string(125, u'p'));
}

TEST(EntryAvailabilityTest, ProgramMustExist) {
    FakeFileSystem files;
    files.existing = {"D:\\Apps\\run.exe"};
    EXPECT_TRUE(ql::IsEntryAvailable(0, Entry(u"D:\\Apps", u"K:\\run.exe"), files));
    EXPECT_FALSE(ql::IsEntryAvailable(0, Entry(u"D:\\Other", u"K:\\run.exe"), files));
    // An empty program gives an empty path, which counts as missing.
    EXPECT_FALSE(ql::IsEntryAvailable(0, Entry(u"", u""), files));
}

TEST(EntryAvailabilityTest, EntriesTwoAndFiveAlsoNeedTheirPrerequisiteFile) {
    const std::string entry2File = "C:\\ZEP_API\\System\\TORVEX\\EXE\\launch.exe";
    const std::string entry5File = "C:\\Palvex\\QDSRepair\\System\\APPS\\QDSRepair\\QDS.exe";
    // The program has no K:, so the empty directory has no influence and the path tested is the
    // program itself.
    const ql::LaunchEntry entry = Entry(u"", u"C:\\run.exe");

    FakeFileSystem withoutFiles;
    withoutFiles.existing = {"C:\\run.exe"};
    FakeFileSystem withFiles;
    withFiles.existing = {"C:\\run.exe", entry2File, entry5File};
    FakeFileSystem onlyEntry2File;
    onlyEntry2File.existing = {"C:\\run.exe", entry2File};

    // The program exists in all three file systems, so any difference comes from the extra files.
    // With the file of entry 2 alone, entry 5 is the one that still fails, which shows that each
    // entry asks for its own file.
    for (int index = 0; index < ql::kEntryCount; ++index) {
        const bool needsFile = index == 2 || index == 5;
        EXPECT_EQ(ql::IsEntryAvailable(index, entry, withoutFiles), !needsFile) << index;
        EXPECT_TRUE(ql::IsEntryAvailable(index, entry, withFiles)) << index;
        EXPECT_EQ(ql::IsEntryAvailable(index, entry, onlyEntry2File), index != 5) << index;
    }
}

TEST(EntryAvailabilityTest, PrerequisiteIsNotLookedAtWhenTheProgramIsMissing) {
    FakeFileSystem files;
    EXPECT_FALSE(ql::IsEntryAvailable(2, Entry(u"", u"C:\\run.exe"), files));
    // Entry 2 is used because it has an extra file. The record must hold the program alone: the
    // check ends at the first file that is missing.
    EXPECT_EQ(files.asked, std::vector<std::string>{"C:\\run.exe"});
}

}  // namespace
