/*
 * Checks the exact text JsonWriter builds from chained calls, and how ToUtf8 and FromUtf8 convert
 * well-formed text and replace ill-formed text.
 */
#include <gtest/gtest.h>

#include "tools/qlcheck/report/JsonWriter.h"
#include "tools/qlcheck/wording/Utf8.h"

namespace ql {
namespace {

TEST(JsonWriter, SeparatesNestedValuesWithCommas) {
    JsonWriter json;
    json.BeginObject().Key("a").Number(-1).Key("b").BeginArray().Bool(true).Null().BeginArray().EndArray();
    json.BeginObject().EndObject().EndArray().Key("c").String(u"x").EndObject();
    EXPECT_EQ(json.text(), R"({"a":-1,"b":[true,null,[],{}],"c":"x"})");
}

TEST(JsonWriter, EscapesStringsAndWritesUtf8) {
    JsonWriter json;
    json.String(u"q\" b\\ \t\n\r\b\f \x01\x1f\x7f \u00e9\u20ac \xD83D\xDE00");
    EXPECT_EQ(json.text(),
              "\"q\\\" b\\\\ \\t\\n\\r\\b\\f \\u0001\\u001f\\u007f \xC3\xA9\xE2\x82\xAC \xF0\x9F\x98\x80\"");
}

TEST(Utf8, ReplacesWhatIsIllFormed) {
    // The literal is split because b is a hex digit and would join the escape before it. U+FFFD is
    // EF BF BD in UTF-8.
    EXPECT_EQ(ToUtf8(u"a\xD800"
                     "b\xDC00"),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
    EXPECT_EQ(FromUtf8("a\xC3\xA9\xF0\x9F\x98\x80"), u"a\u00E9\xD83D\xDE00");
    // Broken sequence, overlong form, encoded surrogate, lone continuation byte.
    EXPECT_EQ(FromUtf8("\xC3"
                       "b\xC0\xAF\xED\xA0\x80\x80"),
              u"\xFFFD"
              "b\xFFFD\xFFFD\xFFFD");
}

}  // namespace
}  // namespace ql
