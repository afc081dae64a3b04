#pragma once
// The report of a fleet run, written as the run goes: each menu's part as soon as it was
// checked, the summary and the groups at the end. Nothing of a menu needs to stay in memory
// once its part is written, beyond its summary record.

#include <cstddef>
#include <functional>
#include <string_view>

#include "config/LauncherView.h"
#include "tools/qlcheck/fleet/FleetSummary.h"

namespace ql {

struct CheckResult;

// Takes the report a piece at a time; false when the piece could not be written whole.
using ReportSink = std::function<bool(std::string_view piece)>;

class FleetWriter {
public:
    virtual ~FleetWriter() = default;

    // The view the next menu is read with, such as one that records the window's calls or
    // draws the screen; null: the reading shows nothing anywhere.
    virtual LauncherView* ViewForNextMenu() { return nullptr; }
    // One record of the fleet, in the order named and found; `result` is the menu's check,
    // null for a record that stands for no check (Duplicate, Folder, NotListed).
    // False: the report could not be written, and the run stops.
    virtual bool Menu(std::size_t index, const MenuSummary& summary, const CheckResult* result) = 0;
    // The summary and the groups, once every menu was checked.
    virtual bool Finish(const FleetSummary& fleet) = 0;
};

}  // namespace ql
