#include <gtest/gtest.h>

#include "res/Resource.h"
#include "ui/ClickFilter.h"

namespace {

constexpr std::uint32_t kLeftButtonDown = 0x0201;
constexpr std::uint32_t kLeftButtonUp = 0x0202;
constexpr std::uint32_t kLeftButtonDoubleClick = 0x0203;

TEST(ClickFilterTest, DropsTheLeftPressOnEveryEntryButton) {
    for (int id : {IDC_ENTRY0_BUTTON, IDC_ENTRY1_BUTTON, IDC_ENTRY2_BUTTON, IDC_ENTRY3_BUTTON, IDC_ENTRY4_BUTTON,
                   IDC_ENTRY5_BUTTON, IDC_ENTRY6_BUTTON, IDC_ENTRY7_BUTTON}) {
        EXPECT_TRUE(ql::IsSwallowedClick(kLeftButtonDown, id)) << id;
    }
}

TEST(ClickFilterTest, PassesOtherControlsAndEveryOtherMessage) {
    // Close, labels, banner, the caption static, the window itself, numbers no control has.
    for (int id :
         {IDC_CLOSE_BUTTON, IDC_ENTRY0_LABEL, IDC_ENTRY7_LABEL, IDC_BANNER, IDC_CAPTION_STATIC, 0, 1021, 1037}) {
        EXPECT_FALSE(ql::IsSwallowedClick(kLeftButtonDown, id)) << id;
    }
    // The double-click's second press arrives as WM_LBUTTONDBLCLK and must pass.
    for (std::uint32_t message : {kLeftButtonUp, kLeftButtonDoubleClick, 0x0204u, 0x0100u}) {
        EXPECT_FALSE(ql::IsSwallowedClick(message, IDC_ENTRY0_BUTTON)) << message;
    }
}

}  // namespace
