/*
 * Checks menus made of entry blocks against a fake file system, and in one test a fake display,
 * then compares the availability of the entries and the warnings kept. Menu wraps each text in a
 * block, CheckBytes runs the check, and CodesOf or Find picks the warnings out of the result. The
 * fakes record what they were asked, which lets two tests pin down which questions are put at all.
 * Line numbers in the expectations count the lines that Block adds around each text.
 */
#include <gtest/gtest.h>

#include "CheckFakes.h"
#include "WarningFixtures.h"

namespace ql::testing {
namespace {

// Keeps order and repetitions, so a comparison with its result also fails when a warning comes
// twice or in another place.
std::vector<std::string> CodesOf(const CheckResult& result) {
    std::vector<std::string> codes;
    for (const Warning& w : result.warnings.kept()) codes.emplace_back(w.code);
    return codes;
}

// Gives the first warning with this code, or null when there is none. The pointer leads into
// result and is good only as long as result lives. The code is compared as text, since equal
// literals need not share an address.
const Warning* Find(const CheckResult& result, const char* code) {
    for (const Warning& w : result.warnings.kept()) {
        if (std::string(w.code) == code) return &w;
    }
    return nullptr;
}

// One block for each text of lines, in order.
std::string Menu(const std::vector<std::string>& lines) {
    std::string file;
    for (const std::string& block : lines) file += Block(block);
    return file;
}

// A capital K: at the start is replaced by the directory of -m, and the arguments are cut off:
// K:\TOOL\RUN.EXE /a becomes D:\Data\TOOL\RUN.EXE. Without -m nothing takes the place of K:, so
// the path begins at the backslash. A missing program shows in the availability, not as a warning,
// hence the empty list at the end.
TEST(EntryChecks, TestTheProgramWhereKWillPoint) {
    FakeCheckFileSystem files;
    files.Directory(u"D:\\Data").File(u"D:\\Data\\TOOL\\RUN.EXE", "MZ");
    const auto result = CheckBytes(Menu({"-m \"D:\\Data\"\n-e \"K:\\TOOL\\RUN.EXE /a\"\n", "-e \"k:\\TOOL\\RUN.EXE\"\n",
                                         "", "-e \"K:\\TOOL\\RUN.EXE\"\n"}),
                                   files);
    EXPECT_EQ(result->checks[0].testPath, u"D:\\Data\\TOOL\\RUN.EXE");
    EXPECT_EQ(result->checks[0].availability, Availability::Available);
    EXPECT_EQ(result->checks[1].testPath, u"k:\\TOOL\\RUN.EXE");  // a small k is not translated
    EXPECT_EQ(result->checks[1].availability, Availability::ProgramMissing);
    EXPECT_EQ(result->checks[2].availability, Availability::NoProgram);
    EXPECT_EQ(result->checks[3].testPath, u"\\TOOL\\RUN.EXE");  // no -m: from the root of the drive
    EXPECT_EQ(CodesOf(*result), std::vector<std::string>{});
}

// Eight entries name the same existing program, so a difference between them can only come from
// their position. Indexes 2 and 5 are the third and sixth entries.
TEST(EntryChecks, ThirdAndSixthEntriesNeedTheirPrerequisite) {
    const std::string all = Menu(std::vector<std::string>(8, "-e \"C:\\run.exe\"\n"));
    FakeCheckFileSystem without;
    without.File(u"C:\\run.exe");
    const auto missing = CheckBytes(all, without);
    for (int i = 0; i < kEntryCount; ++i) {
        const bool needs = i == 2 || i == 5;
        EXPECT_EQ(missing->checks[static_cast<std::size_t>(i)].availability,
                  needs ? Availability::PrerequisiteMissing : Availability::Available)
            << "entry index " << i;
    }
    // The same menu again, now with the two further files in place: both entries turn available
    // though their own lines did not change.
    FakeCheckFileSystem with;
    with.File(u"C:\\run.exe")
        .File(u"C:\\ZEP_API\\System\\TORVEX\\EXE\\launch.exe")
        .File(u"C:\\Palvex\\QDSRepair\\System\\APPS\\QDSRepair\\QDS.exe");
    const auto present = CheckBytes(all, with);
    EXPECT_EQ(present->checks[2].availability, Availability::Available);
    EXPECT_EQ(present->checks[5].availability, Availability::Available);
}

// The program is looked for first. Once it is missing, the answer is settled and the third entry's
// further file is not asked for, so asked holds a single path.
TEST(EntryChecks, PrerequisiteIsNotLookedAtWhenTheProgramIsMissing) {
    FakeCheckFileSystem files;
    const auto result = CheckBytes(Menu({"", "", "-e \"C:\\run.exe\"\n"}), files);
    EXPECT_EQ(result->checks[2].availability, Availability::ProgramMissing);
    EXPECT_EQ(files.asked, std::vector<std::u16string>{u"C:\\run.exe"});
}

// The map directory, the translated program and the picture all answer that they cannot be
// checked. That must not be taken for missing, or a menu checked on another system would be full
// of false warnings.
TEST(EntryChecks, WindowsPathsOutsideWindowsAreNotCheckedAndNotWarnedAbout) {
    FakeCheckFileSystem files;
    files.NotCheckable(u"C:\\Apps").NotCheckable(u"C:\\Apps\\run.exe").NotCheckable(u"C:\\i.bmp");
    const auto result = CheckBytes(Menu({"-m \"C:\\Apps\"\n-e \"K:\\run.exe\"\n-b \"C:\\i.bmp\"\n"}), files);
    EXPECT_EQ(result->checks[0].availability, Availability::NotCheckable);
    EXPECT_EQ(CodesOf(*result), std::vector<std::string>{});
}

// The program ends at the first blank, and here a file of that shorter name exists. The entry
// therefore counts as available, and the warning is the only sign that another program would
// start.
TEST(EntryChecks, ProgramSplitAtABlankOfADirectoryName) {
    FakeCheckFileSystem files;
    files.File(u"C:\\Program Files\\Tool\\run.exe").File(u"C:\\Program");
    const auto result = CheckBytes(Menu({"-e \"C:\\Program Files\\Tool\\run.exe /x\"\n"}), files);
    const Warning* split = Find(*result, "split-path");
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->line, 2u);
    EXPECT_NE(split->message.find("takes \"C:\\Program\" as the program and \"Files\\Tool\\run.exe /x\" as its "
                                  "arguments, but \"C:\\Program Files\\Tool\\run.exe\" exists"),
              std::string::npos)
        << split->message;
    EXPECT_EQ(result->checks[0].availability, Availability::Available);  // C:\Program exists: the trap
}

// The longer path is tried after K: has been translated: K:\My Tool\run.exe is looked for as
// D:\Apps\My Tool\run.exe. In the second menu the blanks come before real arguments and no longer
// path exists, so nothing is reported.
TEST(EntryChecks, SplitIsOnlyReportedWhenTheLongerPathExists) {
    FakeCheckFileSystem files;
    files.Directory(u"D:\\Apps").File(u"D:\\Apps\\My Tool\\run.exe");
    const auto translated = CheckBytes(Menu({"-m \"D:\\Apps\"\n-e \"K:\\My Tool\\run.exe\"\n"}), files);
    EXPECT_EQ(CodesOf(*translated), std::vector<std::string>{"split-path"});
    const auto plain = CheckBytes(Menu({"-e \"C:\\Tools\\run.exe /fast /x\"\n"}), files);
    EXPECT_EQ(CodesOf(*plain), std::vector<std::string>{});
}

// The launcher hands the directory to subst as one quoted argument, so a blank is fine.
TEST(EntryChecks, MapDirectoryMustBeAnExistingDirectory) {
    FakeCheckFileSystem files;
    files.File(u"D:\\file").Directory(u"D:\\My Apps");
    const auto result = CheckBytes(Menu({"-m \"D:\\gone\"\n", "-m \"D:\\file\"\n", "-m \"D:\\My Apps\"\n"}), files);
    // Two warnings for three blocks: the directory with a blank in its name passes. The second one
    // is for D:\file, which exists but is no directory, and its message has to say so.
    ASSERT_EQ(CodesOf(*result), (std::vector<std::string>{"k-directory-missing", "k-directory-missing"}));
    EXPECT_NE(result->warnings.kept()[1].message.find("is a file"), std::string::npos);
}

TEST(EntryChecks, ImagesMustBeBitmapsThatExistOffDriveK) {
    FakeCheckFileSystem files;
    // A bitmap file begins with the two letters BM. The photo begins with other bytes, and
    // tiny.bmp holds one byte, too few for the mark.
    files.File(u"ok.bmp").File(u"photo.jpg", "\xFF\xD8").Directory(u"folder").File(u"tiny.bmp", "B");
    const auto result =
        CheckBytes("-x \"photo.jpg\"\n-h \"K:\\banner.bmp\"\n" +
                       Menu({"-b \"ok.bmp\"\n", "-b \"gone.bmp\"\n", "-b \"folder\"\n", "-b \"tiny.bmp\"\n"}),
                   files);
    const std::vector<std::pair<std::uint32_t, std::string>> expected = {{1, "image-not-bitmap"},
                                                                         {2, "image-on-k"},
                                                                         {7, "image-missing"},
                                                                         {10, "image-not-bitmap"},
                                                                         {13, "image-not-bitmap"}};
    std::vector<std::pair<std::uint32_t, std::string>> seen;
    for (const Warning& w : result->warnings.kept()) seen.emplace_back(w.line, w.code);
    EXPECT_EQ(seen, expected);
    EXPECT_NE(result->warnings.kept()[0].message.find("the Close image \"photo.jpg\""), std::string::npos);
}

// Run by a user without the rights, the system does not say what lies at a path: no
// picture there is called missing or no bitmap, and no folder missing.
TEST(EntryChecks, PathsTheSystemWillNotShowAreNamedForTheirReason) {
    FakeCheckFileSystem files;
    files.Unreadable(u"locked.bmp")
        .Refused(u"closed\\a.bmp", PathKind::NoAccess)
        .Refused(u"loop.bmp", PathKind::LinkLoop)
        .Refused(u"odd.bmp", PathKind::Unreachable)
        .Refused(u"closed\\apps", PathKind::NoAccess)
        .Refused(u"closed\\run.exe", PathKind::NoAccess);
    const auto result = CheckBytes(Menu({"-b \"locked.bmp\"\n", "-b \"closed\\a.bmp\"\n", "-b \"loop.bmp\"\n",
                                         "-b \"odd.bmp\"\n", "-m \"closed\\apps\"\n-e \"closed\\run.exe\"\n"}),
                                   files);
    const struct {
        std::uint32_t line;
        const char* code;
        const char* reason;
    } expected[] = {
        {2, "image-unreadable", "\"locked.bmp\" cannot be read: it may not be read (permission denied)"},
        {5, "image-unreadable", "a folder on its path may not be searched"},
        {8, "image-unreadable", "symbolic links lead round in a circle"},
        {11, "image-unreadable", "an error other than \"not found\""},
        {14, "k-directory-unreadable", "\"closed\\apps\" cannot be looked at: a folder on its path"},
    };
    // Has to stop the test when the counts differ, because the loop below indexes the warnings by
    // the rows of expected.
    ASSERT_EQ(result->warnings.kept().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Warning& w = result->warnings.kept()[i];
        EXPECT_EQ(w.line, expected[i].line);
        EXPECT_EQ(std::string(w.code), expected[i].code) << w.message;
        EXPECT_NE(w.message.find(expected[i].reason), std::string::npos) << w.message;
    }
    // The launcher, run by the same user, would not find the program either.
    EXPECT_EQ(result->checks[4].availability, Availability::ProgramMissing);
}

TEST(EntryChecks, DisplayIsAskedOnceForEachModeOfAnEntryWithAProgram) {
    FakeCheckFileSystem files;
    FakeSystemProbe probe;
    probe.refused = {{1280, 1024}};
    probe.driveK = u"\\??\\C:\\Apps";
    const auto result = CheckBytes(Menu({"-e \"C:\\a.exe\"\n-r \"1280:1024\"\n", "-e \"C:\\b.exe\"\n-r \"1280:1024\"\n",
                                         "-e \"C:\\c.exe\"\n", "-r \"800:600\"\n"}),
                                   files, &probe);
    // Entries 1 and 2 share a mode, which is asked once but warned about for each of them. Entry 3
    // sets no mode and stands for 1024x768, and entry 4 has no program, so 800x600 is not asked.
    EXPECT_EQ(probe.asked, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1280, 1024}, {1024, 768}}));
    ASSERT_EQ(CodesOf(*result), (std::vector<std::string>{"mode-refused", "mode-refused"}));
    // The warning points at the -r line: the block's opening line is 1, -e is 2 and -r is 3.
    EXPECT_EQ(result->warnings.kept()[0].line, 3u);
    EXPECT_NE(result->warnings.kept()[0].message.find("refuses 1280x1024 for entry 1"), std::string::npos);
    EXPECT_TRUE(result->probed);
    EXPECT_EQ(result->driveK, std::optional<std::u16string>(u"\\??\\C:\\Apps"));
}

}  // namespace
}  // namespace ql::testing
