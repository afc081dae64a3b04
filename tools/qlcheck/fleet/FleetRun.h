#pragma once
// A run over many menus: each name checked in turn (a folder for the menu files in it), each
// record handed to the writer as soon as it is made, and the summary and the groups at the end.

#include <cstddef>
#include <string>
#include <vector>

#include "seams/CodePage.h"
#include "tools/qlcheck/Qlcheck.h"
#include "tools/qlcheck/fleet/FleetWriter.h"

namespace ql {

// At most this many records a run (menus, and the lines that stand for folders and duplicates);
// the ones past it are only counted. Each record's part of a report is bounded too (a summary
// line; a JSON report object of at most WarningList::kDefaultLimit warnings and as many
// window calls), so the report of any run is.
constexpr std::size_t kFleetRecordLimit = 2000;

struct MenuName {
    std::u16string path;
    bool exact = false;  // named with -f: that file, as the launcher's -f reads it, even a folder
};

// Checks the menus named. Unless checkHere, the programs, pictures and K: directories the
// menus name are not looked for on this machine, nor is its display asked: they are the
// kiosks', not this desk's. Returns the worst of the menus' exit codes, kQlcheckNotOpened when
// no menu was found at all, or kQlcheckNotWritten when the writer failed.
int RunFleet(const std::vector<MenuName>& names, bool checkHere, QlcheckSystem& system, const CodePage& ansi,
             FleetWriter& writer);

}  // namespace ql
