#pragma once
// Two reports of one fleet run, such as the console's and the page: each menu is read once,
// with both reports' views, and goes to both.

#include <optional>

#include "tools/qlcheck/fleet/FleetWriter.h"
#include "tools/qlcheck/preview/PreviewViews.h"

namespace ql {

class BothWriters final : public FleetWriter {
public:
    BothWriters(FleetWriter& first, FleetWriter& second) : first_(first), second_(second) {}

    LauncherView* ViewForNextMenu() override {
        LauncherView* const first = first_.ViewForNextMenu();
        LauncherView* const second = second_.ViewForNextMenu();
        if (first == nullptr || second == nullptr) return first != nullptr ? first : second;
        both_.emplace(*first, *second);
        return &*both_;
    }
    // Each is told, also when the other failed; false when either did.
    bool Menu(std::size_t index, const MenuSummary& summary, const CheckResult* result) override {
        const bool first = first_.Menu(index, summary, result);
        return second_.Menu(index, summary, result) && first;
    }
    bool Finish(const FleetSummary& fleet) override {
        const bool first = first_.Finish(fleet);
        return second_.Finish(fleet) && first;
    }

private:
    FleetWriter& first_;
    FleetWriter& second_;
    std::optional<BothViews> both_;
};

}  // namespace ql
