#pragma once
// The JSON report of many menus: one object, written as the run goes:
//   {"reports": [each checked menu's report object, as --json prints it for that menu alone],
//    "summary": [a record for each menu, in the order named and found],
//    "groups": [largest first, each with its members and its differences from the first],
//    "leftOut": N, "pathsChecked": "here" | "not here", "exitCode": N}

#include <memory>
#include <string>

#include "tools/qlcheck/fleet/FleetWriter.h"

namespace ql {

std::unique_ptr<FleetWriter> MakeFleetJsonReport(ReportSink write);

}  // namespace ql
