/*
 * Checks the sentence that explains why a colour or screen mode was turned down. Each text first
 * goes through the configuration reader, which must reject it, and then through the function that
 * gives the reason, so the explanations are tested only on values that really are invalid.
 */
#include <gtest/gtest.h>

#include "config/NumberText.h"
#include "tools/qlcheck/warnings/InvalidValue.h"

namespace ql {
namespace {

enum class Value { Colour, Mode };

struct Case {
    Value kind;
    std::u16string_view text;
    const char* reason;
};

TEST(InvalidValue, SaysWhyTheReaderTurnedItDown) {
    // Where several reasons fit, the expected one shows which comes first: 0:0 is also square, but
    // is told that both sides must be above 0. In 0x10:0:0 the number ends after the first 0, so
    // the rest from the x on is quoted.
    const Case cases[] = {
        {Value::Colour, u"256:0:0", "256 is out of range (0 to 255)"},
        {Value::Colour, u"0:0:-1", "-1 is out of range (0 to 255)"},
        {Value::Colour, u"0 :128:255", "white space in front of a colon: the colon must follow the number directly"},
        {Value::Colour, u"10:20", "only 2 of 3 numbers; expected red:green:blue"},
        {Value::Colour, u"", "no number; expected red:green:blue"},
        {Value::Colour, u"0x10:0:0", "\"x10:0:0\" stands where a colon belongs; expected red:green:blue"},
        {Value::Colour, u"1:green:3", "not a number at \"green:3\"; expected red:green:blue"},
        {Value::Colour, u"99999999999:0:0", "a number is far too large; expected red:green:blue"},
        {Value::Mode, u"1024:1024", "square: the launcher takes only modes wider than high"},
        {Value::Mode, u"768:1024", "higher than wide: the launcher takes only modes wider than high"},
        {Value::Mode, u"0:0", "width and height must both be above 0"},
        {Value::Mode, u"800:-600", "width and height must both be above 0"},
        {Value::Mode, u"1280x1024", "\"x1024\" stands where a colon belongs; expected width:height"},
        {Value::Mode, u"1280", "only 1 of 2 numbers; expected width:height"},
    };
    for (const Case& c : cases) {
        // The kind picks both the reader and the explaining function, so the two belong to the
        // same syntax.
        const bool colour = c.kind == Value::Colour;
        // Only texts the reader really rejects are cases here.
        ASSERT_FALSE(colour ? ReadColourValue(c.text).value.has_value()
                            : ReadScreenModeValue(c.text).value.has_value());
        EXPECT_EQ(colour ? WhyColourIsInvalid(c.text) : WhyModeIsInvalid(c.text), c.reason);
    }
}

}  // namespace
}  // namespace ql
