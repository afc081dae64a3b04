/*
 * Picks out WM_LBUTTONDOWN on an entry button; a double-click's own message, WM_LBUTTONDBLCLK,
 * does not match.
 */
#include "ui/ClickFilter.h"

#include "ui/EntryControls.h"

namespace ql {

bool IsSwallowedClick(std::uint32_t message, int targetControlId) {
    constexpr std::uint32_t kLeftButtonDown = 0x0201;  // WM_LBUTTONDOWN
    return message == kLeftButtonDown && EntryIndexForButton(targetControlId) >= 0;
}

}  // namespace ql
