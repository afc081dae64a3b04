#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "CheckFakes.h"
#include "tools/qlcheck/PosixCheckFileSystem.h"
#include "tools/qlcheck/PosixConfigFile.h"

namespace ql {
namespace {

namespace fs = std::filesystem;

// Runs in a directory of its own, as the launcher runs in its start directory.
class PosixFiles : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("qlcheck-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "images");
        fs::current_path(dir_);
        std::ofstream(dir_ / "images" / "a.bmp") << "BM....";
    }
    void TearDown() override {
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
    for (const std::u16string_view path : {u"C:\\images\\a.bmp", u"\\images\\a.bmp", u"\\\\server\\a.bmp"}) {
        EXPECT_EQ(files.Kind(path), PathKind::NotCheckable) << std::string(path.begin(), path.end());
    }
}

TEST_F(PosixFiles, ExampleMenuHasNoWarnings) {
    fs::current_path(QL_EXAMPLES_DIR);  // its images are relative to its own folder
    PosixCheckFileSystem files;
    QlcheckSystem system{OpenPosixConfigFile, files};
    RecordingView view;
    const auto result = CheckMenu(u"-f \"menu.txt\"", system, view);
    ASSERT_TRUE(result->opened);
    for (const Warning& w : result->warnings.kept()) ADD_FAILURE() << "line " << w.line << ": " << w.message;
    EXPECT_EQ(result->checks[0].availability, Availability::NotCheckable);  // C:\windows is not here
}

}  // namespace
}  // namespace ql
