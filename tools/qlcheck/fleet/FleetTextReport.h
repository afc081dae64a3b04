#pragma once
// The text report of many menus: a line for each, worst first, then the groups with their
// differences. Nothing is written before the summary is whole, as its order is the menus'
// statuses; the menus' own reports are not repeated (a run for one menu prints one).

#include <memory>
#include <string>

#include "tools/qlcheck/fleet/FleetWriter.h"

namespace ql {

// How many menus of a group its line names; the summary's lines name every menu's group.
constexpr std::size_t kGroupNamesShown = 5;

std::string WriteFleetText(const FleetSummary& fleet);

std::unique_ptr<FleetWriter> MakeFleetTextReport(ReportSink write);

}  // namespace ql
