#include <gtest/gtest.h>

#include "ui/ClickFilter.h"

namespace {

constexpr std::uint32_t kLeftButtonDown = 0x0201;
constexpr std::uint32_t kLeftButtonUp = 0x0202;
constexpr std::uint32_t kLeftButtonDoubleClick = 0x0203;

TEST(ClickFilterTest, DropsTheLeftPressOnEveryEntryButton) {
    for (int id : {1019, 1020, 1025, 1027, 1029, 1031, 1034, 1035}) {
        EXPECT_TRUE(ql::IsSwallowedClick(kLeftButtonDown, id)) << id;
    }
}

TEST(ClickFilterTest, PassesOtherControlsAndEveryOtherMessage) {
    // Close, labels, banner, the caption static, the window itself, the unused ids.
    for (int id : {2, 1022, 1038, 1036, 1023, 0, 1021, 1037}) {
        EXPECT_FALSE(ql::IsSwallowedClick(kLeftButtonDown, id)) << id;
    }
    // The double-click's second press arrives as WM_LBUTTONDBLCLK and must pass.
    for (std::uint32_t message : {kLeftButtonUp, kLeftButtonDoubleClick, 0x0204u, 0x0100u}) {
        EXPECT_FALSE(ql::IsSwallowedClick(message, 1019)) << message;
    }
}

}  // namespace
