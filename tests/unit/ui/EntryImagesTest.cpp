/*
 * Checks how entries, titles and pictures reach the window's controls by comparing the full,
 * ordered list of calls the fake window writes to a log. The fixture gives the controls their
 * sizes and resets the entries; a test then marks files as existing and pictures as loadable
 * before it calls the code. Because whole lists are compared, an additional call or a changed
 * order fails as well.
 */
#include <gtest/gtest.h>

#include "UiFakes.h"
#include "res/Resource.h"
#include "ui/ControlsView.h"
#include "ui/EntryControls.h"
#include "ui/EntryImages.h"
#include "ui/EntryRefresh.h"
#include "ui/EntryTitle.h"

namespace {

using ql::test::CallLog;
using ql::test::FakeFileSystem;
using ql::test::FakeLauncherControls;

class EntryImagesTest : public ::testing::Test {
protected:
    EntryImagesTest() {
        // Sizes are stored by control ID, and the button IDs do not follow the order of the
        // entries: entry 0 is 1019, entry 1 is 1025, entry 3 is 1020.
        for (int i = 0; i < ql::kEntryCount; ++i) window.sizes[ql::EntryControlMap(i).buttonId] = {200, 168};
        window.sizes[IDC_CLOSE_BUTTON] = {68, 55};
        window.sizes[IDC_BANNER] = {1024, 78};
        ql::ResetConfiguration(entries, config);
    }

    void SetEntry(int index, std::u16string_view program, std::u16string_view image) {
        entries[static_cast<std::size_t>(index)].programPath.assign(program);
        entries[static_cast<std::size_t>(index)].imagePath.assign(image);
    }

    CallLog log;
    // Has to stay below log, which it is built on: members are initialised in the order they are
    // declared.
    FakeLauncherControls window{log};
    FakeFileSystem files;
    ql::LaunchEntries entries;
    ql::LauncherConfig config;
};

TEST_F(EntryImagesTest, RefreshDecidesEachEntryThenShowsItsPictureAndClearsItsText) {
    SetEntry(0, u"C:\\a.exe", u"a.bmp");        // available, picture loads
    SetEntry(1, u"C:\\missing.exe", u"b.bmp");  // unavailable, picture loads
    SetEntry(3, u"C:\\d.exe", u"nofile.bmp");   // available, picture missing
    // The program decides whether an entry is available and the picture does not: entry 1 has a
    // loadable picture but no program, entry 3 the reverse.
    files.existing = {"C:\\a.exe", "C:\\d.exe"};
    window.loadable = {"a.bmp", "b.bmp"};

    ql::RefreshEntries(entries, files, window);

    // Per entry: load, set the picture if it loaded, disable if unavailable, then clear the text.
    // An unavailable entry loads in mono, and an empty path is still passed to the loader. #1 and
    // #2 number the pictures that loaded, in order.
    const std::vector<std::string> expected = {
        "load a.bmp 200x168",
        "BM_SETIMAGE 1019 #1",
        "text 1019 ''",
        "load b.bmp 200x168 mono",
        "BM_SETIMAGE 1025 #2",
        "disable 1025",
        "text 1025 ''",
        // Entry 2: no block in the file, so no program: disabled without a picture.
        "load  200x168 mono",
        "disable 1029",
        "text 1029 ''",
        "load nofile.bmp 200x168",
        "text 1020 ''",
        "load  200x168 mono",
        "disable 1027",
        "text 1027 ''",
        "load  200x168 mono",
        "disable 1034",
        "text 1034 ''",
        "load  200x168 mono",
        "disable 1035",
        "text 1035 ''",
        "load  200x168 mono",
        "disable 1031",
        "text 1031 ''",
    };
    EXPECT_EQ(log.calls, expected);
    const int expectedAvailable[ql::kEntryCount] = {1, 0, 0, 1, 0, 0, 0, 0};
    for (int i = 0; i < ql::kEntryCount; ++i)
        EXPECT_EQ(entries[static_cast<std::size_t>(i)].available, expectedAvailable[i]) << i;
}

TEST_F(EntryImagesTest, MissingButtonLoadsNothingAndDisablesNothing) {
    // Without a size the fake has no such button. The entry is unavailable and has a picture, so
    // both a load and a disable would be logged if the code went on without the button.
    window.sizes.erase(1019);
    entries[0].available = 0;
    entries[0].imagePath.assign(u"a.bmp");
    ql::LoadEntryImage(0, entries[0], window);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(EntryImagesTest, CloseAndBannerPicturesTakeTheirControlsSizeAndMessage) {
    // The close button takes its picture by BM_SETIMAGE, the banner by STM_SETIMAGE, as one is a
    // button and the other a static control.
    window.loadable = {"close.bmp", "banner.bmp"};
    ql::LoadCloseImage(u"close.bmp", window);
    ql::LoadBannerImage(u"banner.bmp", window);
    // A picture that does not load leaves the earlier one in place.
    ql::LoadBannerImage(u"broken.bmp", window);
    const std::vector<std::string> expected = {
        "load close.bmp 68x55", "BM_SETIMAGE 2 #1",        "load banner.bmp 1024x78",
        "STM_SETIMAGE 1036 #2", "load broken.bmp 1024x78",
    };
    EXPECT_EQ(log.calls, expected);
}

TEST_F(EntryImagesTest, TitleGoesToTheButtonThenToTheLabelOfItsEntry) {
    ql::ShowEntryTitle(2, u"Main", window);
    ql::ShowEntryTitle(7, u"", window);
    // An index outside 0 to 7 falls back to the controls of entry 0: both 8 and -1 end up on
    // button 1019 and label 1022.
    ql::ShowEntryTitle(8, u"Ninth", window);
    ql::ShowEntryTitle(-1, u"Minus", window);
    const std::vector<std::string> expected = {
        "text 1029 'Main'",  "text 1024 'Main'",  "text 1031 ''",      "text 1038 ''",
        "text 1019 'Ninth'", "text 1022 'Ninth'", "text 1019 'Minus'", "text 1022 'Minus'",
    };
    EXPECT_EQ(log.calls, expected);
}

TEST_F(EntryImagesTest, TheReadersViewPutsEachChangeOnItsControl) {
    window.loadable = {"close.bmp"};
    ql::ControlsView view(window);
    view.SetCaptionText(u"Menu");
    view.SetCloseText(u"Leave");
    view.ShowCloseImage(u"close.bmp");
    // An empty path is tried like any other. It does not load, so no STM_SETIMAGE follows in the
    // list.
    view.ShowBannerImage(u"");
    view.SetEntryTitle(1, u"Mail");
    view.ReportMissingConfiguration(u"gone.txt");
    const std::vector<std::string> expected = {
        "text 1023 'Menu'", "text 2 'Leave'",   "load close.bmp 68x55", "BM_SETIMAGE 2 #1",
        "load  1024x78",    "text 1025 'Mail'", "text 1026 'Mail'",
    };
    // A missing file leaves the window alone: its owner answers it once the reading is shown.
    EXPECT_EQ(log.calls, expected);
}

}  // namespace
