/*
 * Checks which picture paths MenuPictures collects from a finished MenuReading, and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigFakes.h"
#include "ui/MenuPictures.h"

namespace ql {
namespace {

std::vector<std::u16string> PicturesOf(const std::string& menu) {
    testing::FakeConfigFiles files;
    files.AddFile(u"menu.txt", menu);
    return MenuPictures(MenuReading(u"-f \"menu.txt\"", files));
}

TEST(MenuPictures, CloseAndBannerAsReadThenEntriesInOrderEachOnce) {
    // The close picture stands after the first block but is listed before that block's picture.
    // shared.png is named by two blocks and appears once, and the block without -b adds nothing.
    const std::string menu =
        "-h \"banner.png\"\r\n"
        "[Default]\r\n-b \"shared.png\"\r\n-e \"a.exe\"\r\n[DefaultEnd]\r\n"
        "-x \"close.gif\"\r\n"
        "[Default]\r\n-e \"no-picture.exe\"\r\n[DefaultEnd]\r\n"
        "[Default]\r\n-b \"shared.png\"\r\n[DefaultEnd]\r\n"
        "[Default]\r\n-b \"photo.jpg\"\r\n[DefaultEnd]\r\n";
    EXPECT_EQ(PicturesOf(menu),
              (std::vector<std::u16string>{u"banner.png", u"close.gif", u"shared.png", u"photo.jpg"}));
}

TEST(MenuPictures, NoneWhenTheMenuDoesNotOpen) {
    testing::FakeConfigFiles files;
    // Three ways to have no menu: a missing file, a tail without -f, and a reading that was never
    // given one.
    EXPECT_TRUE(MenuPictures(MenuReading(u"-f \"missing.txt\"", files)).empty());
    EXPECT_TRUE(MenuPictures(MenuReading(u"", files)).empty());
    EXPECT_TRUE(MenuPictures(MenuReading()).empty());
}

}  // namespace
}  // namespace ql
