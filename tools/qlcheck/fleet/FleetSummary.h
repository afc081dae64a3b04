#pragma once
// A fleet of menus in one run: one summary record per menu, and the menus grouped by their
// look (MenuLook), each smaller group with its differences from the largest. Only what the
// summary needs is kept of each menu, so a fleet of thousands costs little more than its lines.

#include <cstddef>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "tools/qlcheck/fleet/MenuLook.h"

namespace ql {

struct CheckResult;

// Worst first: the order of the summary.
enum class MenuStatus {
    NotListed,  // a folder that was named, but could not be listed
    NotOpened,  // the menu file could not be opened
    NotRead,    // it opened, but a read failed before its first line was whole
    Warnings,
    Clean,
    Folder,     // a folder inside a folder that was named: not looked into
    NoMenus,    // a folder that was named holds no menu files
    Duplicate,  // the same file as a menu before it (named twice, or through a link)
};

// A short stable name, such as "not-opened".
const char* MenuStatusCode(MenuStatus status);

constexpr std::size_t kNoIndex = std::numeric_limits<std::size_t>::max();

struct WarningCount {
    const char* code;  // such as "outside-block"; "more-warnings" for those past the list's limit
    std::size_t count;
};

struct MenuSummary {
    std::u16string menu;  // the path as named, or as found in a folder named
    MenuStatus status = MenuStatus::Clean;
    int exitCode = 0;                    // what a run for this menu alone returns (0 for Folder, Duplicate)
    const char* notOpened = nullptr;     // NotOpened: why, as NotOpenedCode names it
    const char* encoding = nullptr;      // a menu that was read: as EncodingCode names it
    std::string problem;                 // NotListed: why, in words (UTF-8)
    int entriesShown = 0;                // entries with a program: their buttons show
    int entriesAvailable = 0;            // of those, found where they were looked for
    int entriesNotChecked = 0;           // of those, not looked for on this machine
    std::vector<WarningCount> warnings;  // by kind, in the order each kind first appears
    std::size_t warningTotal = 0;
    std::size_t sameAs = kNoIndex;  // Duplicate: the index of the menu it repeats
    std::size_t group = kNoIndex;   // a menu that was read: its index in FleetSummary::groups
};

struct FleetGroup {
    MenuLook look;
    std::vector<std::size_t> members;         // indices into FleetSummary::menus, in order
    std::vector<LookDifference> differences;  // from the largest group (groups[0]); none for it
};

struct FleetSummary {
    std::vector<MenuSummary> menus;  // in the order they were named and found
    std::vector<FleetGroup> groups;  // largest first; of the same size, the one named first first
    std::size_t leftOut = 0;         // menus past the limit of a run, not checked
    bool pathsCheckedHere = false;   // programs, pictures and K: directories were looked for here
    int exitCode = 0;                // the worst of the menus' exit codes
};

// True for a record of a menu that was checked, opened or not; false for one that stands for
// a folder or a duplicate.
bool WasChecked(const MenuSummary& menu);

// The menus' indices in the summary's order: worst status first, then in the order named.
std::vector<std::size_t> WorstFirst(const std::vector<MenuSummary>& menus);

// The summary record of a menu that was checked (opened or not).
MenuSummary SummarizeMenu(std::u16string menu, const CheckResult& result, int exitCode);

// Collects the menus one at a time and groups them.
class FleetBuilder {
public:
    // A menu that was checked; returns its index.
    std::size_t AddChecked(std::u16string menu, const CheckResult& result, int exitCode);
    // A record that stands for no check of its own (Duplicate, Folder, NotListed); returns its index.
    std::size_t AddRecord(MenuSummary record);
    void LeaveOut(std::size_t count) { leftOut_ += count; }
    std::size_t size() const noexcept { return menus_.size(); }
    const MenuSummary& menu(std::size_t index) const { return menus_[index]; }

    // The groups, largest first with their differences, and the fleet's exit code.
    FleetSummary Finish(bool pathsCheckedHere) &&;

private:
    std::vector<MenuSummary> menus_;
    std::map<MenuLook, std::vector<std::size_t>> looks_;  // each look with its members
    std::size_t leftOut_ = 0;
};

}  // namespace ql
