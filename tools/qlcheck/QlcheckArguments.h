#pragma once
// qlcheck's arguments read through its option table, with the first problem with them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/qlcheck/fleet/FleetRun.h"
#include "tools/qlcheck/preview/PreviewRequest.h"

namespace ql {

struct QlcheckArguments {
    bool help = false;    // --help: the usage text alone
    std::string problem;  // what is wrong with the arguments, for a person; else empty
    bool json = false;
    std::vector<MenuName> files;                // FILE or -f FILE, each; more than one: a fleet
    bool fleet = false;                         // more than one menu named, --fleet or --report
    bool checkHere = false;                     // --check-here: a fleet's paths are looked for here
    std::optional<std::u16string> report;       // --report PAGE: a fleet's page
    std::optional<std::u16string> commandTail;  // --command-tail TEXT
    std::optional<PreviewRequest> preview;      // --preview OUT [--size WxH] [--all-available]
    std::uint32_t codePage = 0;                 // --code-page N; 0: the system's
};

// args without the program's name. Reading stops at --help or at the first problem.
QlcheckArguments ParseQlcheckArguments(const std::vector<std::u16string>& args);

}  // namespace ql
