/*
 * Checks that FormatLibraryMessage expands %s, %zu and %%, copies the rest of the format unchanged
 * from the first other conversion on, and keeps within its buffer. Format passes real variadic
 * arguments through a buffer of N chars.
 */
#include <gtest/gtest.h>

#include <cstdarg>
#include <string>

#include "app/LibraryMessage.h"

namespace {

template <std::size_t N = 128>
std::string Format(const char* format, ...) {
    char out[N];
    va_list args;
    va_start(args, format);
    ql::FormatLibraryMessage(out, N, format, args);
    va_end(args);
    // The conversion to std::string reads up to the terminator, so each test also depends on the
    // text being ended.
    return out;
}

TEST(FormatLibraryMessage, WritesTheLibrarysConversions) {
    EXPECT_EQ(Format("%s: __n (which is %zu) >= this->size() (which is %zu)", "vector::_M_range_check", std::size_t{12},
                     std::size_t{0}),
              "vector::_M_range_check: __n (which is 12) >= this->size() (which is 0)");
    EXPECT_EQ(Format("100%% of %zu", static_cast<std::size_t>(-1)),
              "100% of " + std::to_string(static_cast<std::size_t>(-1)));
    EXPECT_EQ(Format("%s", static_cast<const char*>(nullptr)), "(null)");
}

TEST(FormatLibraryMessage, StopsReadingArgumentsAtAnyOtherConversion) {
    // Reading on would take the %d's argument as the %s's pointer.
    EXPECT_EQ(Format("%s got %d items from %s", "reader", 3, "x"), "reader got %d items from %s");
    // Even %zd, one letter from %zu, stops the expansion.
    EXPECT_EQ(Format("%zd and %s", std::size_t{1}, "x"), "%zd and %s");
    EXPECT_EQ(Format("ends in %"), "ends in %");
}

TEST(FormatLibraryMessage, CutsAtTheBufferAndAlwaysEndsTheText) {
    EXPECT_EQ(Format<8>("%s", "abcdefghij"), "abcdefg");
    EXPECT_EQ(Format<8>("%zu", std::size_t{123456789}), "1234567");
    // One char has room for the terminator alone.
    EXPECT_EQ(Format<1>("anything"), "");
}

}  // namespace
