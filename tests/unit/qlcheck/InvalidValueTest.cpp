#include <gtest/gtest.h>

#include "config/NumberText.h"
#include "tools/qlcheck/warnings/InvalidValue.h"

namespace ql {
namespace {

struct Case {
    std::u16string_view text;
    const char* reason;
};

TEST(InvalidValue, ColourReasons) {
    const Case cases[] = {
        {u"256:0:0", "256 is out of range (0 to 255)"},
        {u"0:0:-1", "-1 is out of range (0 to 255)"},
        {u"0 :128:255", "white space in front of a colon: the colon must follow the number directly"},
        {u"10:20", "only 2 of 3 numbers; expected red:green:blue"},
        {u"", "no number; expected red:green:blue"},
        {u"0x10:0:0", "\"x10:0:0\" stands where a colon belongs; expected red:green:blue"},
        {u"1:green:3", "not a number at \"green:3\"; expected red:green:blue"},
        {u"99999999999:0:0", "a number is far too large; expected red:green:blue"},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(ParseColourText(c.text)) << "a valid colour is no case here";
        EXPECT_EQ(WhyColourIsInvalid(c.text), c.reason);
    }
}

TEST(InvalidValue, ModeReasons) {
    const Case cases[] = {
        {u"1024:1024", "square: the launcher takes only modes wider than high"},
        {u"768:1024", "higher than wide: the launcher takes only modes wider than high"},
        {u"0:0", "width and height must both be above 0"},
        {u"800:-600", "width and height must both be above 0"},
        {u"1280x1024", "\"x1024\" stands where a colon belongs; expected width:height"},
        {u"1280", "only 1 of 2 numbers; expected width:height"},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(ParseResolutionText(c.text)) << "a valid mode is no case here";
        EXPECT_EQ(WhyModeIsInvalid(c.text), c.reason);
    }
}

}  // namespace
}  // namespace ql
