/*
 * Gathers one page from a run of menus. Start makes the drawing window where the system has a
 * preview, Menu then keeps the warnings of each checked menu and perhaps a screen, and Finish
 * writes the page in one go. Without a window the page still gets its warnings.
 */
#include "tools/qlcheck/FleetReport.h"

#include "tools/qlcheck/report/CheckResult.h"
#include "tools/qlcheck/wording/Utf8.h"

namespace ql {

bool FleetReport::Start() {
    if (system_.preview == nullptr) return true;
    PreviewRequest request;
    request.allAvailable = allAvailable_;
    window_ = system_.preview->Prepare(request, error_);
    return window_ != nullptr;
}

bool FleetReport::Menu(std::size_t index, const MenuSummary&, const CheckResult* result) {
    if (result == nullptr) return true;
    page_.AddWarnings(index, result->warnings);
    if (window_ == nullptr) return true;
    if (result->opened && page_.WantsScreen(LookOf(*result))) {
        LaunchEntries entries = result->entries;  // the refresh marks which are available
        std::string error;
        std::string png = system_.preview->Screen(entries, result->config, error);
        if (png.empty() && error_.empty()) error_ = error;  // the first is enough
        if (!png.empty()) page_.AddScreen(index, std::move(png));
    }
    // Needed even when no screen was drawn: ViewForNextMenu hands this same window to the next
    // menu, which must not start on this one's contents.
    system_.preview->Clear();
    return true;
}

bool FleetReport::Finish(const FleetSummary& fleet) {
    std::string reason = "no files can be written here";
    if (system_.writeFile && system_.writeFile(path_, page_.Write(fleet), reason)) return true;
    error_ += "qlcheck: cannot write the page to \"" + ToUtf8(path_) + "\": " + reason + "\n";
    return false;
}

}  // namespace ql
