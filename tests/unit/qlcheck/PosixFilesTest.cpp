/*
 * Runs the POSIX file code of qlcheck against real files: it classifies paths, opens menu files,
 * converts file names that are not UTF-8 and lists menu folders. The fixture gives each test a
 * scratch directory and makes it the working directory, so paths in the tests can be relative. Two
 * tests take a whole menu through the checker with the real opener and file system, and look at
 * the warnings that come out. The working directory belongs to the whole process, so tests using
 * the fixture cannot run side by side on threads.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "CheckFakes.h"
#include "tools/qlcheck/posix/PosixCheckFileSystem.h"
#include "tools/qlcheck/posix/PosixConfigFile.h"
#include "tools/qlcheck/posix/PosixMenuFolders.h"
#include "tools/qlcheck/wording/Utf8.h"

namespace ql {
namespace {

namespace fs = std::filesystem;

// Runs in a directory of its own, as the launcher runs in its start directory.
class PosixFiles : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        // The process id keeps test processes that run at the same time apart. Tests within one
        // process reuse the name, which works because TearDown removes the tree each time.
        dir_ = fs::temp_directory_path() / ("qlcheck-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "images");
        fs::current_path(dir_);
        std::ofstream(dir_ / "images" / "a.bmp") << ql::testing::kBitmapStart;
    }
    void TearDown() override {
        // Leaves the directory before deleting it, since the process would otherwise stand in a
        // directory that is gone. This also undoes a test's own change of directory, as in
        // ExampleMenuHasNoWarnings.
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }

    fs::path previous_;
    fs::path dir_;
};

TEST_F(PosixFiles, BackslashesSeparateDirectoriesAndWindowsPathsAreNotCheckable) {
    PosixCheckFileSystem files;
    EXPECT_EQ(files.Kind(u"images\\a.bmp"), PathKind::File);
    EXPECT_EQ(files.Kind(u"images"), PathKind::Directory);
    EXPECT_EQ(files.Kind(u"images\\b.bmp"), PathKind::Missing);
    EXPECT_EQ(files.Kind(u""), PathKind::Missing);
    EXPECT_EQ(files.ReadStart(u"images\\a.bmp", 2), "BM");
    // A drive letter, a leading backslash and a server prefix each rule the path out by its form.
    // The answer has to differ from Missing, which would claim that somebody looked.
    for (const std::u16string_view path : {u"C:\\images\\a.bmp", u"\\images\\a.bmp", u"\\\\server\\a.bmp"}) {
        EXPECT_EQ(files.Kind(path), PathKind::NotCheckable) << std::string(path.begin(), path.end());
    }
}

TEST(PosixFileErrors, EachReasonOfStatIsNamed) {
    const struct {
        int error;
        PathKind kind;
    } cases[] = {{ENOENT, PathKind::Missing},       {ENOTDIR, PathKind::Missing}, {EACCES, PathKind::NoAccess},
                 {EPERM, PathKind::NoAccess},       {ELOOP, PathKind::LinkLoop},  {EIO, PathKind::Unreachable},
                 {EOVERFLOW, PathKind::Unreachable}};
    for (const auto& c : cases) EXPECT_EQ(PathKindForError(c.error), c.kind) << c.error;
}

TEST_F(PosixFiles, ASymbolicLinkLoopIsNoMissingFile) {
    // A link's target need not exist when the link is made, so loop-a can point at loop-b one step
    // before loop-b is there.
    fs::create_symlink("loop-b", "loop-a");
    fs::create_symlink("loop-a", "loop-b");
    PosixCheckFileSystem files;
    EXPECT_EQ(files.Kind(u"loop-a"), PathKind::LinkLoop);
    EXPECT_TRUE(files.MayRead(u"images\\a.bmp"));
}

// Nothing here may wait: a FIFO without a writer blocks any ordinary open or read.
TEST_F(PosixFiles, AnythingButARegularFileIsRefusedWithItsReasonWithoutBlocking) {
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    std::ofstream("menu.txt") << "-c \"A\"\n";
    std::ofstream("locked.txt") << "-c \"A\"\n";
    fs::permissions("locked.txt", fs::perms::none);
    // Root is not held back by permission bits, so for root locked.txt opens and the expected
    // reason changes with it.
    const bool root = ::geteuid() == 0;  // reads anything
    const struct {
        std::u16string path;
        NotOpened reason;
    } cases[] = {
        {u"menu.txt", NotOpened::None},
        {u"fifo", NotOpened::NotRegularFile},
        {u"/dev/null", NotOpened::NotRegularFile},
        {u"images", NotOpened::Directory},
        {u"gone.txt", NotOpened::NotFound},
        {u"menu.txt/x", NotOpened::NotFound},
        {u"locked.txt", root ? NotOpened::None : NotOpened::NoPermission},
    };
    for (const auto& c : cases) {
        const OpenedFile opened = OpenPosixConfigFile(c.path);
        EXPECT_EQ(opened.reason, c.reason) << ToUtf8(c.path);
        // A file comes back exactly when the reason is None, so callers may test either one.
        EXPECT_EQ(opened.file != nullptr, c.reason == NotOpened::None) << ToUtf8(c.path);
    }

    PosixCheckFileSystem files;
    EXPECT_EQ(files.Kind(u"fifo"), PathKind::Special);
    EXPECT_EQ(files.ReadStart(u"fifo", 2), "");
    // The -h line names the fixture's real bitmap and must stay silent, which leaves the FIFO as
    // the source of the single warning.
    std::ofstream("pictures.txt") << "-x \"fifo\"\n-h \"images\\a.bmp\"\n";
    QlcheckSystem system{OpenPosixConfigFile, files};
    RecordingView view;
    const auto result = CheckMenuFile(u"pictures.txt", system, view);
    ASSERT_EQ(result->warnings.kept().size(), 1u);
    EXPECT_STREQ(result->warnings.kept()[0].code, "image-not-file");
}

TEST_F(PosixFiles, FileNamesThatAreNotUtf8OpenAndShowAsReplacementCharacters) {
    // 0xFC cannot occur in UTF-8, and 0xC3 needs a continuation byte where a dot follows. Both
    // bytes must survive the trip to UTF-16 and back, or the file could not be opened again,
    // although each is shown as U+FFFD.
    const std::string name = "men\xFC\xC3.txt";  // Latin-1 u-umlaut, then a lone UTF-8 lead byte
    std::ofstream(name) << "-c \"A\"\n";
    const std::u16string path = FromFileName(name);
    EXPECT_EQ(ToFileName(path), name);
    EXPECT_EQ(ToUtf8(path), "men\xEF\xBF\xBD\xEF\xBF\xBD.txt");
    EXPECT_EQ(FromFileName("m\xC3\xBC"), u"m\u00FC");  // well-formed UTF-8 as before
    EXPECT_TRUE(OpenPosixConfigFile(path).file);
}

TEST_F(PosixFiles, ExampleMenuHasNoWarnings) {
    fs::current_path(QL_EXAMPLES_DIR);  // its images are relative to its own folder
    PosixCheckFileSystem files;
    QlcheckSystem system{OpenPosixConfigFile, files};
    RecordingView view;
    const auto result = CheckMenu(u"-f \"menu.txt\"", system, view);
    ASSERT_TRUE(result->opened);
    // Adds one failure for each warning, so a broken example shows the lines and messages and not
    // just a count.
    for (const Warning& w : result->warnings.kept()) ADD_FAILURE() << "line " << w.line << ": " << w.message;
    EXPECT_EQ(result->checks[0].availability, Availability::NotCheckable);  // C:\windows is not here
}

}  // namespace
}  // namespace ql

namespace ql {
namespace {

TEST_F(PosixFiles, AFolderListsItsMenuFilesAndFoldersByNameAndALinkIsTheSameFile) {
    fs::create_directories(dir_ / "kiosks" / "old");
    for (const char* name : {"b.txt", "a.INI", ".hidden.txt", "logo.bmp", "c.txt"}) {
        std::ofstream(dir_ / "kiosks" / name) << "-c \"x\"\n";
    }
    // The target is resolved from the link's own folder, so it is plain a.INI and not
    // kiosks/a.INI.
    fs::create_symlink("a.INI", dir_ / "kiosks" / "link.txt");
    ASSERT_EQ(::mkfifo((dir_ / "kiosks" / "pipe.txt").c_str(), 0600), 0);
    PosixMenuFolders folders;
    EXPECT_TRUE(folders.IsFolder(u"kiosks"));
    EXPECT_FALSE(folders.IsFolder(u"kiosks/b.txt"));

    const FolderListing all = folders.List(u"kiosks", 10);
    ASSERT_TRUE(all.listed);
    EXPECT_EQ(all.paths, (std::vector<std::u16string>{u"kiosks/a.INI", u"kiosks/b.txt", u"kiosks/c.txt",
                                                      u"kiosks/link.txt", u"kiosks/old", u"kiosks/pipe.txt"}));
    EXPECT_EQ(all.more, 0u);
    // The folder has six names to list, so a limit of 2 keeps the first two in name order and
    // counts 6 - 2 = 4 as more. The trailing slash must not be doubled in the paths.
    const FolderListing two = folders.List(u"kiosks/", 2);
    EXPECT_EQ(two.paths, (std::vector<std::u16string>{u"kiosks/a.INI", u"kiosks/b.txt"}));
    EXPECT_EQ(two.more, 4u);

    const std::optional<FileIdentity> linked = folders.Identity(u"kiosks/link.txt");
    const std::optional<FileIdentity> target = folders.Identity(u"./kiosks/a.INI");
    ASSERT_TRUE(linked && target);
    // Identities are compared with < alone: two are the same file when neither comes before the
    // other.
    EXPECT_FALSE(*linked < *target || *target < *linked);
    EXPECT_TRUE(*folders.Identity(u"kiosks/b.txt") < *linked || *linked < *folders.Identity(u"kiosks/b.txt"));
    EXPECT_FALSE(folders.Identity(u"kiosks/gone.txt"));

    const FolderListing gone = folders.List(u"gone", 10);
    EXPECT_FALSE(gone.listed);
    EXPECT_EQ(gone.problem, "No such file or directory");
}

}  // namespace
}  // namespace ql
