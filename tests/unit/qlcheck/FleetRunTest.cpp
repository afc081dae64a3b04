/*
 * Drives RunFleet over names of files and folders with fakes for the files, the folders, the
 * display and the writer. Desk ties the fakes into a QlcheckSystem; a run expands folders,
 * recognises files it has met by their identity, and hands each record to the writer, then the
 * summary at the end. The tests read the records for the order and the summary for the statuses.
 * The last two tests try the rules for a folder's file names directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "CheckFakes.h"
#include "tools/qlcheck/fleet/FleetRun.h"
#include "tools/qlcheck/wording/Utf8.h"

namespace ql::testing {
namespace {

// Folders by their paths, each with its entries' paths; identities by path (a link is a path
// with the identity of its target). Paths without an identity have none.
class FakeMenuFolders : public MenuFolders {
public:
    bool IsFolder(std::u16string_view name) override { return folders.count(std::u16string(name)) != 0; }
    // Refusal is looked up before the entries, so a locked folder returns with a problem and
    // without paths. A name that is no folder would make at() throw, so IsFolder has to be true
    // first.
    FolderListing List(std::u16string_view folder, std::size_t keep) override {
        FolderListing listing;
        if (unlistable.count(std::u16string(folder)) != 0) {
            listing.problem = "Permission denied";
            return listing;
        }
        SmallestNames names(keep);
        for (const std::u16string& path : folders.at(std::u16string(folder))) names.Add(path);
        listing.listed = true;
        // Take sorts what was kept and writes the number of names left out into more.
        listing.paths = std::move(names).Take(listing.more);
        return listing;
    }
    std::optional<FileIdentity> Identity(std::u16string_view name) override {
        const auto found = identities.find(std::u16string(name));
        if (found == identities.end()) return std::nullopt;
        // The first part is the same for all, so two paths are one file exactly when their numbers
        // match.
        return FileIdentity{1, found->second};
    }

    std::map<std::u16string, std::vector<std::u16string>> folders;
    std::set<std::u16string> unlistable;
    std::map<std::u16string, std::uint64_t> identities;
};

// Keeps what the run hands it.
class FakeFleetWriter : public FleetWriter {
public:
    // The index must equal the number of records so far, which checks that the run hands them over
    // in order and without gaps. The word checked marks a record that came with a check result.
    bool Menu(std::size_t index, const MenuSummary& summary, const CheckResult* result) override {
        EXPECT_EQ(index, records.size());
        records.push_back(ToUtf8(summary.menu) + (result ? " checked" : ""));
        return true;
    }
    bool Finish(const FleetSummary& fleet) override {
        summary = fleet;
        return true;
    }

    std::vector<std::string> records;
    FleetSummary summary;
};

// Names a program, a picture and a map directory without providing them, so a run that looks for
// paths must find something missing.
const std::string kMenu = "-c \"Kiosk\"\n[Default]\n-e \"run.exe\"\n-b \"pic.bmp\"\n-m \"kdir\"\n[DefaultEnd]\n";

// The system keeps references and pointers to the members above it, and its lambda captures this.
// They are therefore declared first, and a Desk must stay where it was made.
struct Desk {
    FakeConfigFiles api;
    FakeCheckFileSystem files;
    FakeMenuFolders folders;
    FakeSystemProbe probe;
    QlcheckSystem system{[&](std::u16string_view path) { return api.OpenForReading(path); }, files, &probe};
    FakeFleetWriter writer;

    Desk() { system.folders = &folders; }
    // Gives a path both its bytes and its identity. A test that wants a link or a missing file
    // sets only one of them or neither.
    void Menu(const std::u16string& path, std::uint64_t identity, const std::string& bytes = kMenu) {
        api.AddFile(path, bytes);
        folders.identities[path] = identity;
    }
    int Run(const std::vector<MenuName>& names, bool checkHere = false) {
        return RunFleet(names, checkHere, system, Windows1252(), writer);
    }
};

TEST(FleetRun, AFolderStandsForItsMenusAndEveryOddNameIsALineOfItsOwn) {
    Desk desk;
    desk.Menu(u"kiosks/a.txt", 1);
    desk.Menu(u"kiosks/b.txt", 2);
    desk.folders.identities[u"kiosks/link.txt"] = 1;  // a link to a.txt
    // Listed out of order on purpose. The nested folder gets a record of its own, but c.txt within
    // it is not visited.
    desk.folders.folders[u"kiosks"] = {u"kiosks/b.txt", u"kiosks/a.txt", u"kiosks/old", u"kiosks/link.txt"};
    desk.folders.folders[u"kiosks/old"] = {u"kiosks/old/c.txt"};
    desk.folders.folders[u"locked"] = {};
    desk.folders.unlistable.insert(u"locked");

    const int exitCode = desk.Run({{u"kiosks"}, {u"locked"}, {u"kiosks/b.txt"}, {u"gone.txt"}});

    EXPECT_EQ(desk.writer.records,
              (std::vector<std::string>{"kiosks/a.txt checked", "kiosks/b.txt checked", "kiosks/link.txt", "kiosks/old",
                                        "locked", "kiosks/b.txt", "gone.txt checked"}))
        << "a folder's menus by name, each file checked once";
    const std::vector<MenuSummary>& menus = desk.writer.summary.menus;
    // The link has an identity but no bytes: it is recognised as index 0 before anything is
    // opened. Naming kiosks/b.txt again leads to index 1 in the same way.
    EXPECT_EQ(menus[2].status, MenuStatus::Duplicate);
    EXPECT_EQ(menus[2].sameAs, 0u);
    EXPECT_EQ(menus[3].status, MenuStatus::Folder);
    EXPECT_EQ(menus[4].status, MenuStatus::NotListed);
    EXPECT_EQ(menus[4].problem, "Permission denied");
    EXPECT_EQ(menus[5].sameAs, 1u);
    // Having no identity does not settle that a file is missing; gone.txt is still tried, and the
    // failed opening is its result.
    EXPECT_EQ(menus[6].status, MenuStatus::NotOpened);
    EXPECT_EQ(exitCode, kQlcheckNotOpened);
    ASSERT_EQ(desk.writer.summary.groups.size(), 1u);
    EXPECT_EQ(desk.writer.summary.groups[0].members, (std::vector<std::size_t>{0, 1}));
}

TEST(FleetRun, MinusFNamesOneFileAsTheLauncherReadsItEvenAFolder) {
    Desk desk;
    desk.folders.folders[u"kiosks"] = {};
    // The flag true stands for -f: the name is opened as a file and fails, although a folder of
    // that name exists. Without it the same name is expanded and turns out to hold no menus.
    desk.Run({{u"kiosks", true}, {u"kiosks"}});
    EXPECT_EQ(desk.writer.records, (std::vector<std::string>{"kiosks checked", "kiosks"}));
    EXPECT_EQ(desk.writer.summary.menus[0].status, MenuStatus::NotOpened);
    EXPECT_EQ(desk.writer.summary.menus[1].status, MenuStatus::NoMenus);
}

TEST(FleetRun, ThePathsAMenuNamesAreLookedForOnlyWithCheckHere) {
    for (const bool checkHere : {false, true}) {
        Desk desk;
        desk.Menu(u"a.txt", 1);
        desk.Menu(u"b.txt", 2);
        // Both menus have the same bytes, but their different identities keep the second from
        // being a duplicate.
        desk.Run({{u"a.txt"}, {u"b.txt"}}, checkHere);
        const MenuSummary& a = desk.writer.summary.menus[0];
        EXPECT_EQ(desk.writer.summary.pathsCheckedHere, checkHere);
        if (checkHere) {
            EXPECT_FALSE(desk.files.asked.empty());
            EXPECT_FALSE(desk.probe.asked.empty()) << "the display is asked too";
            EXPECT_EQ(a.status, MenuStatus::Warnings) << "the picture and K: directory are missing here";
            EXPECT_EQ(a.entriesNotChecked, 0);
        } else {
            // Without the option not one question may reach this machine; the entry is shown but
            // counted as not checked, and the menu stays clean.
            EXPECT_TRUE(desk.files.asked.empty());
            EXPECT_TRUE(desk.probe.asked.empty());
            EXPECT_EQ(a.status, MenuStatus::Clean);
            EXPECT_EQ(a.entriesShown, 1);
            EXPECT_EQ(a.entriesNotChecked, 1);
        }
    }
}

TEST(FleetRun, RecordsPastTheLimitAreOnlyCounted) {
    Desk desk;
    std::vector<std::u16string>& big = desk.folders.folders[u"big"];
    for (std::size_t i = 0; i < kFleetRecordLimit + 7; ++i) {
        // Counting from 100000 keeps the numbers equally long, so the order by name is the order
        // by number. Each path also gets an identity of its own, or the files would count as
        // duplicates.
        const std::u16string path = FromUtf8("big/" + std::to_string(100000 + i) + ".txt");
        big.push_back(path);
        desk.Menu(path, i + 1);
    }
    // The folder exceeds the limit by 7, and one-more.txt makes 8 left out. That file does not
    // exist, yet the run ends clean: past the limit a name is counted without being opened.
    EXPECT_EQ(desk.Run({{u"big"}, {u"one-more.txt"}}), kQlcheckClean);
    EXPECT_EQ(desk.writer.summary.menus.size(), kFleetRecordLimit);
    EXPECT_EQ(desk.writer.summary.leftOut, 8u);
    EXPECT_EQ(ToUtf8(desk.writer.summary.menus.back().menu),
              "big/" + std::to_string(100000 + kFleetRecordLimit - 1) + ".txt")
        << "the first by name are kept";
}

TEST(FleetRun, NoMenuAtAllIsNoSuccess) {
    Desk desk;
    desk.folders.folders[u"empty"] = {};
    // The single record says that the folder held no menus, and the exit code must not be that of
    // a clean fleet.
    EXPECT_EQ(desk.Run({{u"empty"}}), kQlcheckNotOpened);
    ASSERT_EQ(desk.writer.summary.menus.size(), 1u);
    EXPECT_EQ(desk.writer.summary.menus[0].status, MenuStatus::NoMenus);
}

TEST(FleetRun, AWriterThatFailsStopsTheRun) {
    struct Failing : FakeFleetWriter {
        bool Menu(std::size_t index, const MenuSummary& summary, const CheckResult* result) override {
            // Keeps the record before failing, so the count below shows that the run stopped after
            // a.txt and did not go on to b.txt.
            FakeFleetWriter::Menu(index, summary, result);
            return false;
        }
    } failing;
    Desk desk;
    desk.Menu(u"a.txt", 1);
    desk.Menu(u"b.txt", 2);
    EXPECT_EQ(RunFleet({{u"a.txt"}, {u"b.txt"}}, false, desk.system, Windows1252(), failing), kQlcheckNotWritten);
    EXPECT_EQ(failing.records.size(), 1u);
}

TEST(FolderNames, MenuFilesEndInTxtOrIniInAnyCase) {
    for (const std::u16string_view name : {u"a.txt", u"A.TXT", u"kiosk.Ini", u"x.y.txt"}) {
        EXPECT_TRUE(IsMenuFileName(name)) << ToUtf8(name);
    }
    // A bare .txt has no name before its ending, and only the last ending counts, which rules out
    // a.txt.bak but admits x.y.txt above.
    for (const std::u16string_view name : {u".txt", u"a.txt.bak", u"a.bmp", u"txt", u"a.tx", u""}) {
        EXPECT_FALSE(IsMenuFileName(name)) << ToUtf8(name);
    }
}

// Seven names go in and three are kept, so four are counted as more.
TEST(FolderNames, ALongListingKeepsTheSmallestNamesSortedAndCountsTheRest) {
    SmallestNames names(3);
    for (const char16_t* name : {u"e", u"b", u"g", u"a", u"f", u"c", u"d"}) names.Add(name);
    std::size_t more = 0;
    EXPECT_EQ(std::move(names).Take(more), (std::vector<std::u16string>{u"a", u"b", u"c"}));
    EXPECT_EQ(more, 4u);

    // With room for none, each name is only counted. Take overwrites more, which goes from 4 to 1
    // here.
    SmallestNames none(0);
    none.Add(u"a");
    EXPECT_TRUE(std::move(none).Take(more).empty());
    EXPECT_EQ(more, 1u);
}

}  // namespace
}  // namespace ql::testing
