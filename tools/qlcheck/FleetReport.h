#pragma once
// --report PAGE for a fleet of menus: the page's writer. One launcher window, made once,
// draws the screen of every menu whose look is new and is cleared between menus; each menu's
// warnings are kept as it is checked, and the page is written whole once the summary is made.

#include <string>

#include "config/LauncherView.h"
#include "tools/qlcheck/Qlcheck.h"
#include "tools/qlcheck/fleet/FleetWriter.h"
#include "tools/qlcheck/report/FleetPage.h"

namespace ql {

class FleetReport final : public FleetWriter {
public:
    // page: the file to write; allAvailable: the screens show every entry that names a
    // program as available (the programs are on the kiosks, not here).
    FleetReport(QlcheckSystem& system, std::u16string page, bool allAvailable)
        : system_(system), path_(std::move(page)), allAvailable_(allAvailable), page_(system.preview != nullptr) {}

    // Makes the window the screens are drawn in, where the system has one; false with the
    // reason in error().
    bool Start();
    LauncherView* ViewForNextMenu() override { return window_; }
    bool Menu(std::size_t index, const MenuSummary& summary, const CheckResult* result) override;
    bool Finish(const FleetSummary& fleet) override;

    // What went wrong, for the error output: the window, a screen, or the page's file.
    const std::string& error() const { return error_; }

private:
    QlcheckSystem& system_;
    std::u16string path_;
    bool allAvailable_;
    FleetPage page_;
    LauncherView* window_ = nullptr;
    std::string error_;
};

}  // namespace ql
