#pragma once
// The fleet's report for a browser: one self-contained HTML page (no script, nothing fetched)
// to open from a share or a mail and to print: the summary table, the groups with their
// differences from the largest and each group's screen (a PNG inside the page), and each
// menu's warnings. Every text from a menu or a path is escaped.
//
// Bounded per menu: its path (three times), at most kPageWarningsPerMenu warnings, and when
// its look is new a screen of at most the PNG of the drawn screen (1024 x 768: under 3.6 MB in
// base64, whatever it shows); screens stop at kPageScreenBytes in all, and the page says so.

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/qlcheck/fleet/FleetSummary.h"
#include "tools/qlcheck/warnings/WarningList.h"

namespace ql {

inline constexpr std::size_t kPageWarningsPerMenu = 50;
inline constexpr std::size_t kPageScreenBytes = 64u << 20;

// Text for the page: &, <, >, " and ' as references, control characters as U+FFFD.
std::string HtmlEscaped(std::string_view utf8);

// Collects what the page shows of each menu while the fleet is checked, then writes it.
class FleetPage {
public:
    // screens: this qlcheck draws screens (qlcheck.exe); without them the page says why.
    explicit FleetPage(bool screens) : screens_(screens) {}

    // The first warnings of the menu at `index` in the summary, as its check found them.
    void AddWarnings(std::size_t index, const WarningList& warnings);
    // Whether the menu of this look needs its screen drawn: the first of its look, while the
    // page has room for screens. Menus of one look show one screen.
    bool WantsScreen(const MenuLook& look);
    // The screen, as PNG bytes, of the menu at `index`; one that WantsScreen asked for.
    void AddScreen(std::size_t index, std::string png);

    std::string Write(const FleetSummary& summary) const;

private:
    struct Notes {
        std::size_t index;
        std::vector<Warning> warnings;
        std::size_t more;
    };
    struct Screen {
        std::size_t index;
        std::string png;
    };

    bool screens_;
    std::vector<Notes> notes_;  // by index
    std::set<MenuLook> drawn_;
    std::vector<Screen> shots_;  // by index
    std::size_t screenBytes_ = 0;
    bool screensCut_ = false;  // a look past kPageScreenBytes went without its screen
};

}  // namespace ql
