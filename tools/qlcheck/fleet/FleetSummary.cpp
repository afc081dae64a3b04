/*
 * Turns each menu's check into a small record and, at the end, gathers the menus of equal look
 * into groups. Records are appended to menus_ and known from then on by their index: looks_ holds
 * those indices under each look, and the groups inherit them. WorstFirst likewise returns an order
 * of indices and leaves the records in place. Finish empties the builder into its result, so it
 * comes last.
 */
#include "tools/qlcheck/fleet/FleetSummary.h"

#include <algorithm>
#include <numeric>

#include "tools/qlcheck/report/CheckResult.h"
#include "tools/qlcheck/wording/EncodingName.h"

namespace ql {

const char* MenuStatusCode(MenuStatus status) {
    switch (status) {
        case MenuStatus::NotListed: return "not-listed";
        case MenuStatus::NotOpened: return "not-opened";
        case MenuStatus::NotRead: return "not-read";
        case MenuStatus::Warnings: return "warnings";
        case MenuStatus::Clean: return "clean";
        case MenuStatus::Folder: return "folder";
        case MenuStatus::NoMenus: return "no-menus";
        case MenuStatus::Duplicate: return "duplicate";
    }
    return "";
}

bool WasChecked(const MenuSummary& menu) {
    switch (menu.status) {
        case MenuStatus::NotOpened:
        case MenuStatus::NotRead:
        case MenuStatus::Warnings:
        case MenuStatus::Clean: return true;
        default: return false;
    }
}

std::vector<std::size_t> WorstFirst(const std::vector<MenuSummary>& menus) {
    std::vector<std::size_t> order(menus.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The enumerators are declared worst first, so comparing them is enough. Stability keeps equal
    // statuses in index order: Clean, NotOpened, Clean gives 1, 0, 2.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return menus[a].status < menus[b].status; });
    return order;
}

MenuSummary SummarizeMenu(std::u16string menu, const CheckResult& result, int exitCode) {
    MenuSummary summary;
    summary.menu = std::move(menu);
    summary.exitCode = exitCode;
    // The early return leaves encoding null, which the text report reads as a menu without entries
    // or availability to show.
    if (!result.opened) {
        summary.status = MenuStatus::NotOpened;
        summary.notOpened = NotOpenedCode(result.notOpened);
        return summary;
    }
    summary.encoding = EncodingCode(result.facts.encoding);
    // A failed read is tested first, so it outranks any warnings; those are still counted below.
    summary.status = result.facts.nothingRead  ? MenuStatus::NotRead
                     : result.warnings.empty() ? MenuStatus::Clean
                                               : MenuStatus::Warnings;
    for (std::size_t i = 0; i < result.entries.size(); ++i) {
        if (result.entries[i].programPath.empty()) continue;
        ++summary.entriesShown;
        const Availability availability = result.checks[i].availability;
        if (availability == Availability::Available) ++summary.entriesAvailable;
        if (availability == Availability::NotCheckable) ++summary.entriesNotChecked;
    }
    // Adds to the kind with the same text, or starts a new one at the end. The string_view makes
    // this a comparison of text, where two bare pointers would compare addresses.
    const auto count = [&](const char* code, std::size_t n) {
        const auto same = std::find_if(summary.warnings.begin(), summary.warnings.end(),
                                       [&](const WarningCount& kind) { return std::string_view(kind.code) == code; });
        if (same == summary.warnings.end()) {
            summary.warnings.push_back(WarningCount{code, n});
        } else {
            same->count += n;
        }
        summary.warningTotal += n;
    };
    for (const Warning& warning : result.warnings.kept()) count(warning.code, 1);
    if (result.warnings.dropped() != 0) count("more-warnings", result.warnings.dropped());
    return summary;
}

std::size_t FleetBuilder::AddChecked(std::u16string menu, const CheckResult& result, int exitCode) {
    MenuSummary summary = SummarizeMenu(std::move(menu), result, exitCode);
    const std::size_t index = menus_.size();
    // A menu that opened but could not be read is grouped too. Indices are added in rising order,
    // so each group's first member is its earliest.
    if (result.opened) looks_[LookOf(result)].push_back(index);
    menus_.push_back(std::move(summary));
    return index;
}

std::size_t FleetBuilder::AddRecord(MenuSummary record) {
    menus_.push_back(std::move(record));
    return menus_.size() - 1;
}

FleetSummary FleetBuilder::Finish(bool pathsCheckedHere) && {
    FleetSummary fleet;
    fleet.pathsCheckedHere = pathsCheckedHere;
    fleet.leftOut = leftOut_;
    for (auto& [look, members] : looks_) fleet.groups.push_back(FleetGroup{look, std::move(members), {}});
    looks_.clear();
    // No menu is in two groups, so the first members settle every tie. Sizes 2, 3, 2 with first
    // members 0, 1, 5 end as 1, 0, 5.
    std::sort(fleet.groups.begin(), fleet.groups.end(), [](const FleetGroup& a, const FleetGroup& b) {
        if (a.members.size() != b.members.size()) return a.members.size() > b.members.size();
        return a.members.front() < b.members.front();
    });
    // Needs the sorted order: g becomes the group number stored in the menus, and the front group
    // is what the others are compared with.
    for (std::size_t g = 0; g < fleet.groups.size(); ++g) {
        FleetGroup& group = fleet.groups[g];
        if (g != 0) group.differences = Differences(fleet.groups.front().look, group.look);
        for (const std::size_t member : group.members) menus_[member].group = g;
    }
    for (const MenuSummary& menu : menus_) fleet.exitCode = std::max(fleet.exitCode, menu.exitCode);
    fleet.menus = std::move(menus_);
    return fleet;
}

}  // namespace ql
