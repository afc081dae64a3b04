/*
 * Builds the whole text report in one string once the fleet's summary is complete, and hands it to
 * the sink in a single piece. WriteFleetText puts the head lines first, then a table with a row
 * for each record, then the groups. Rows are made as plain cells by SummaryRow and aligned
 * afterwards by WriteTable, since a column's width is known only when every row exists. The writer
 * class at the end merely connects this to a run.
 */
#include "tools/qlcheck/fleet/FleetTextReport.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "tools/qlcheck/fleet/FleetRun.h"
#include "tools/qlcheck/wording/Printable.h"
#include "tools/qlcheck/wording/Wording.h"

namespace ql {

namespace {

std::string Plural(std::size_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string MenuText(const MenuSummary& menu) { return Printable(ToUtf8(menu.menu)); }

// With 5 entries shown, 3 available and 2 not checked this gives "3 (2 not checked)". Zero is
// tested first, so a menu that shows no entries gets "0" and not "not checked".
std::string Available(const MenuSummary& menu) {
    if (menu.entriesNotChecked == 0) return std::to_string(menu.entriesAvailable);
    if (menu.entriesNotChecked == menu.entriesShown) return "not checked";
    return std::to_string(menu.entriesAvailable) + " (" + std::to_string(menu.entriesNotChecked) + " not checked)";
}

// The statuses with words of their own return from the switch; NotRead, Warnings and Clean go on
// to the warning counts, such as "3: outside-block 2, more-warnings 1".
std::string Notes(const FleetSummary& fleet, const MenuSummary& menu) {
    switch (menu.status) {
        case MenuStatus::NotListed: return "the folder cannot be listed: " + Printable(menu.problem);
        // Needs notOpened to be set, as SummarizeMenu does together with this status; a null
        // pointer may not be added to a string.
        case MenuStatus::NotOpened: return std::string("not opened: ") + menu.notOpened;
        case MenuStatus::Folder: return "a folder inside a folder named: not looked into";
        case MenuStatus::NoMenus: return "a folder without menu files (*.txt, *.ini)";
        // sameAs must be a real index here: kNoIndex would read far past the end of the menus.
        case MenuStatus::Duplicate: return "the same file as " + MenuText(fleet.menus[menu.sameAs]);
        default: break;
    }
    if (menu.warnings.empty()) return "none";
    std::string text = std::to_string(menu.warningTotal) + ":";
    for (const WarningCount& kind : menu.warnings) {
        // The loop variable is a reference, so its address tells whether this is the first kind; a
        // copy would break the test.
        text +=
            (&kind == &menu.warnings.front() ? " " : ", ") + std::string(kind.code) + " " + std::to_string(kind.count);
    }
    return text;
}

using Row = std::array<std::string, 7>;

Row SummaryRow(const FleetSummary& fleet, const MenuSummary& menu) {
    // SummarizeMenu sets the encoding just for a menu that opened, so it also decides whether the
    // entry cells have a meaning.
    const bool read = menu.encoding != nullptr;
    // The cells follow the order of the heading row in WriteFleetText. Groups count from 0 in
    // memory and from 1 in print.
    return Row{MenuStatusCode(menu.status),
               MenuText(menu),
               read ? menu.encoding : "-",
               read ? std::to_string(menu.entriesShown) : "-",
               read ? Available(menu) : "-",
               menu.group != kNoIndex ? std::to_string(menu.group + 1) : "-",
               Notes(fleet, menu)};
}

// Measures every row first, the heading among them, so no cell is wider than its column and the
// padding below cannot wrap under zero. Columns is used instead of size() because the cells are
// UTF-8, where bytes and screen columns differ.
void WriteTable(std::string& out, const std::vector<Row>& rows) {
    std::array<std::size_t, std::tuple_size<Row>::value> widths{};
    for (const Row& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Columns(row[c]));
    }
    for (const Row& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            out += "  " + row[c];
            // The last column is left unpadded, so lines do not end in a run of spaces.
            if (c + 1 < row.size()) out += std::string(widths[c] - Columns(row[c]), ' ');
        }
        out += "\n";
    }
}

// Two menus with warnings and one clean give ": 2 with warnings, 1 clean". Statuses that do not
// occur are skipped, and an empty fleet gives an empty text. A status added to MenuStatus needs a
// row here too, or its records go uncounted in this line.
std::string Counts(const FleetSummary& fleet) {
    struct Words {
        MenuStatus status;
        const char* one;
        const char* many;
    };
    static constexpr std::array<Words, 8> kWords = {{
        {MenuStatus::NotListed, "folder not listed", "folders not listed"},
        {MenuStatus::NotOpened, "not opened", "not opened"},
        {MenuStatus::NotRead, "not read", "not read"},
        {MenuStatus::Warnings, "with warnings", "with warnings"},
        {MenuStatus::Clean, "clean", "clean"},
        {MenuStatus::Folder, "folder not looked into", "folders not looked into"},
        {MenuStatus::NoMenus, "folder without menus", "folders without menus"},
        {MenuStatus::Duplicate, "named twice", "named twice"},
    }};
    std::string text;
    for (const Words& words : kWords) {
        const auto count = static_cast<std::size_t>(std::count_if(
            fleet.menus.begin(), fleet.menus.end(), [&](const MenuSummary& m) { return m.status == words.status; }));
        if (count != 0) text += (text.empty() ? ": " : ", ") + Plural(count, words.one, words.many);
    }
    return text;
}

// Keeps a value set to empty text, which is quoted, apart from one that is not set.
std::string Value(const std::optional<std::u16string>& value) {
    return value ? Printable(Quote(*value)) : std::string("(not set)");
}

void WriteGroups(std::string& out, const FleetSummary& fleet) {
    out += "\nGroups: " + std::to_string(fleet.groups.size()) +
           ", by what the launcher shows and starts (window settings and entries)\n";
    for (std::size_t g = 0; g < fleet.groups.size(); ++g) {
        const FleetGroup& group = fleet.groups[g];
        out += "  Group " + std::to_string(g + 1) + ": " + Plural(group.members.size(), "menu", "menus") + ":";
        // A group of seven menus names five and ends with "and 2 more".
        const std::size_t named = std::min(group.members.size(), kGroupNamesShown);
        for (std::size_t i = 0; i < named; ++i) {
            out += (i == 0 ? " " : ", ") + MenuText(fleet.menus[group.members[i]]);
        }
        if (named < group.members.size()) out += " and " + std::to_string(group.members.size() - named) + " more";
        out += "\n";
        // Group 1 has no differences, so this prints nothing for it. Entry 0 stands for the window
        // and entries count from 1, hence the 1 taken off for EntryName.
        for (const LookDifference& d : group.differences) {
            out += "    " + (d.entry == 0 ? std::string("window") : EntryName(d.entry - 1)) + " " +
                   LookFieldName(d.field) + ": " + Value(d.here) + " (group 1: " + Value(d.usual) + ")\n";
        }
    }
}

class FleetTextReport final : public FleetWriter {
public:
    explicit FleetTextReport(ReportSink write) : write_(std::move(write)) {}
    // Keeps nothing: the summary given to Finish holds the records again.
    bool Menu(std::size_t, const MenuSummary&, const CheckResult*) override { return true; }
    bool Finish(const FleetSummary& fleet) override { return write_(WriteFleetText(fleet)); }

private:
    ReportSink write_;
};

}  // namespace

std::string WriteFleetText(const FleetSummary& fleet) {
    std::string out = "Fleet of " + std::to_string(fleet.menus.size()) + Counts(fleet) + "\n";
    if (fleet.leftOut != 0) {
        out += Plural(fleet.leftOut, "more was", "more were") + " left out: at most " +
               std::to_string(kFleetRecordLimit) + " a run\n";
    }
    out += fleet.pathsCheckedHere
               ? "Programs, pictures and K: directories: looked for on this machine (--check-here)\n"
               : "Programs, pictures and K: directories: not checked on this machine (--check-here looks here)\n";
    // This is also true of an empty fleet, which then stops at the next line; a fleet of folders
    // alone gets the message and still its table.
    if (std::none_of(fleet.menus.begin(), fleet.menus.end(), WasChecked)) out += "No menu files found.\n";
    if (fleet.menus.empty()) return out;
    std::vector<Row> rows = {Row{"Status", "Menu", "Encoding", "Entries", "Available", "Group", "Warnings"}};
    // Indices are sorted and not the menus, so sameAs and the groups' members still point to the
    // right records.
    for (const std::size_t index : WorstFirst(fleet.menus)) rows.push_back(SummaryRow(fleet, fleet.menus[index]));
    out += "\n";
    WriteTable(out, rows);
    WriteGroups(out, fleet);
    return out;
}

std::unique_ptr<FleetWriter> MakeFleetTextReport(ReportSink write) {
    return std::make_unique<FleetTextReport>(std::move(write));
}

}  // namespace ql
