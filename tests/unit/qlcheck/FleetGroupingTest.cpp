/*
 * Feeds checked menus to a FleetBuilder and examines the summary it makes of them: which menus
 * form a group, how groups are ordered and described, and what is counted for each menu.
 * Fleet::Add checks the bytes of a menu and hands on the result with its exit code; Finish then
 * uses up the builder, so it comes after the last menu. Groups and menus refer to each other by
 * index into the summary's lists, which Names turns back into menu names.
 */
#include <gtest/gtest.h>

#include "CheckFakes.h"
#include "tools/qlcheck/fleet/FleetSummary.h"
#include "tools/qlcheck/wording/Utf8.h"

namespace ql::testing {
namespace {

// A menu of the fleet: a caption and the first entry, in the words of a menu file.
std::string Menu(const std::string& caption, const std::string& program, const std::string& extra = "") {
    // The text in extra lands inside the first entry's block. Lines meant for the whole window are
    // appended behind the returned text instead.
    return "-c \"" + caption + "\"\n[Default]\n-t \"Mail\"\n-e \"" + program + "\"\n" + extra + "[DefaultEnd]\n";
}

// The menus of one fleet share a file system and a builder, and the order of the Add calls gives
// the menus their indexes.
struct Fleet {
    FakeCheckFileSystem files;
    FleetBuilder builder;

    void Add(const std::string& name, const std::string& bytes) {
        const std::unique_ptr<CheckResult> result = CheckBytes(bytes, files);
        // 2 for a menu that did not open, 1 for one with warnings, 0 otherwise.
        const int exitCode = !result->opened ? 2 : result->warnings.empty() ? 0 : 1;
        builder.AddChecked(FromUtf8(name), *result, exitCode);
    }
};

// The members are indexes into fleet.menus, so group has to come from the same summary.
std::vector<std::string> Names(const FleetSummary& fleet, const FleetGroup& group) {
    std::vector<std::string> names;
    for (const std::size_t member : group.members) names.push_back(ToUtf8(fleet.menus[member].menu));
    return names;
}

// Writes a difference as entry, field, usual value and value here, with entry 0 for the window as
// a whole. An absent value reads none without quotation marks, which keeps it apart from an empty
// text, written "".
std::string Describe(const LookDifference& d) {
    const auto value = [](const std::optional<std::u16string>& v) { return v ? "\"" + ToUtf8(*v) + "\"" : "none"; };
    return std::to_string(d.entry) + " " + LookFieldName(d.field) + " " + value(d.usual) + " -> " + value(d.here);
}

TEST(FleetGrouping, MenusThatShowTheSameAreOneGroupWhateverTheirLinesOrEncoding) {
    Fleet fleet;
    fleet.Add("a", Menu("Kiosk", "C:\\mail.exe"));
    fleet.Add("b", "\xEF\xBB\xBF! same menu, other lines\r\n\r\n" + Menu("Kiosk", "C:\\mail.exe"));
    fleet.Add("c", Menu("Kiosk", "C:\\mail.exe") + "[default]\n");  // a warning, but the same look
    const FleetSummary summary = std::move(fleet.builder).Finish(false);
    ASSERT_EQ(summary.groups.size(), 1u);
    EXPECT_EQ(Names(summary, summary.groups[0]), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(summary.groups[0].differences.empty());
    // The third menu's warning sets the exit code of the whole fleet, although it does not part
    // that menu from its group.
    EXPECT_EQ(summary.exitCode, 1);
}

TEST(FleetGrouping, SmallerGroupsAreDescribedByWhatDiffersFromTheLargest) {
    Fleet fleet;
    fleet.Add("odd-program", Menu("Kiosk", "C:\\mail2.exe /x"));
    for (const char* name : {"k1", "k2", "k3"}) fleet.Add(name, Menu("Kiosk", "C:\\mail.exe"));
    // The mode goes into the entry's block, while colour and close text follow the block and
    // belong to the window. This yields differences for entry 0 as well as entry 1.
    fleet.Add("odd-window", Menu("Lobby", "C:\\mail.exe", "-r \"800:600\"\n") + "-k \"1:2:3\"\n-q \"Bye\"\n");
    fleet.Add("odd-program-too", Menu("Kiosk", "C:\\mail2.exe /x"));
    const FleetSummary summary = std::move(fleet.builder).Finish(false);

    ASSERT_EQ(summary.groups.size(), 3u);
    // Size decides the order, not arrival: the three alike come first although odd-program was
    // added before them.
    EXPECT_EQ(Names(summary, summary.groups[0]), (std::vector<std::string>{"k1", "k2", "k3"}));
    EXPECT_EQ(Names(summary, summary.groups[1]), (std::vector<std::string>{"odd-program", "odd-program-too"}));
    EXPECT_EQ(Names(summary, summary.groups[2]), (std::vector<std::string>{"odd-window"}));

    std::vector<std::string> program;
    for (const LookDifference& d : summary.groups[1].differences) program.push_back(Describe(d));
    // One changed -e line gives two differences, because program and arguments are compared apart.
    // The usual arguments are empty, not absent.
    EXPECT_EQ(program, (std::vector<std::string>{"1 program \"C:\\mail.exe\" -> \"C:\\mail2.exe\"",
                                                 "1 arguments \"\" -> \"/x\""}));
    std::vector<std::string> window;
    for (const LookDifference& d : summary.groups[2].differences) window.push_back(Describe(d));
    EXPECT_EQ(window,
              (std::vector<std::string>{"0 background \"232:232:232\" -> \"1:2:3\"", "0 caption \"Kiosk\" -> \"Lobby\"",
                                        "0 close-text none -> \"Bye\"", "1 mode \"1024x768\" -> \"800x600\""}))
        << "the default colour stands for the menus that set none";
    // The group number is the place in the sorted list: the menu added first is in group 1.
    EXPECT_EQ(summary.menus[0].group, 1u);
    EXPECT_EQ(summary.menus[4].group, 2u);
}

TEST(FleetGrouping, GroupsOfTheSameSizeComeInTheOrderTheirFirstMenuWasNamed) {
    Fleet fleet;
    fleet.Add("b1", Menu("B", "b.exe"));
    fleet.Add("a1", Menu("A", "a.exe"));
    fleet.Add("a2", Menu("A", "a.exe"));
    fleet.Add("b2", Menu("B", "b.exe"));
    const FleetSummary summary = std::move(fleet.builder).Finish(false);
    ASSERT_EQ(summary.groups.size(), 2u);
    // Both groups have two menus. B wins because b1 has index 0 and a1 has index 1; sorting by
    // caption would put A first.
    EXPECT_EQ(Names(summary, summary.groups[0]), (std::vector<std::string>{"b1", "b2"}));
}

TEST(FleetSummary, EachMenuHasItsStatusEntriesAndWarningsByKind) {
    Fleet fleet;
    fleet.files.NotCheckable(u"C:\\mail.exe");
    fleet.Add("clean", Menu("Kiosk", "C:\\mail.exe"));
    fleet.Add("warned", "[default]\n-q \"x\"\n[default]\n-q \"y\"\n");
    // This system finds no file at all, which gives the builder a result that was never opened.
    QlcheckSystem nothing{[](std::u16string_view) { return OpenedFile(NotOpened::NotFound); }, fleet.files};
    RecordingView view;
    fleet.builder.AddChecked(u"gone", *CheckMenu(u"-f \"gone\"", nothing, view), 2);
    // A duplicate has no check result, so it is entered as a finished record that points to index
    // 0.
    MenuSummary duplicate;
    duplicate.menu = u"again";
    duplicate.status = MenuStatus::Duplicate;
    duplicate.sameAs = 0;
    fleet.builder.AddRecord(duplicate);
    const FleetSummary summary = std::move(fleet.builder).Finish(false);

    ASSERT_EQ(summary.menus.size(), 4u);
    const MenuSummary& clean = summary.menus[0];
    EXPECT_EQ(clean.status, MenuStatus::Clean);
    EXPECT_STREQ(clean.encoding, "ansi");
    EXPECT_EQ(clean.entriesShown, 1);
    EXPECT_EQ(clean.entriesNotChecked, 1);
    EXPECT_EQ(clean.entriesAvailable, 0);

    const MenuSummary& warned = summary.menus[1];
    EXPECT_EQ(warned.status, MenuStatus::Warnings);
    ASSERT_FALSE(warned.warnings.empty());
    std::size_t sum = 0;
    for (const WarningCount& kind : warned.warnings) sum += kind.count;
    EXPECT_EQ(sum, warned.warningTotal);
    EXPECT_LT(warned.warnings.size(), warned.warningTotal) << "the same kind twice is counted, not listed twice";

    EXPECT_EQ(summary.menus[2].status, MenuStatus::NotOpened);
    EXPECT_STREQ(summary.menus[2].notOpened, "not-found");
    // A menu that did not open shows nothing to compare and therefore joins no group.
    EXPECT_EQ(summary.menus[2].group, kNoIndex);
    EXPECT_EQ(summary.exitCode, 2);

    // WorstFirst returns indexes and leaves the list alone: not opened, warnings, clean, then the
    // duplicate.
    const std::vector<std::size_t> order = WorstFirst(summary.menus);
    EXPECT_EQ(order, (std::vector<std::size_t>{2, 1, 0, 3}));
}

}  // namespace
}  // namespace ql::testing
