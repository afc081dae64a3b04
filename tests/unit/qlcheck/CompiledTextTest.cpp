#include "tools/qlcheck/wording/CompiledText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace ql::testing {
namespace {

enum Status { kSeven = 7 };

// Every kind of piece, with the numbers' edges: zero, a power of ten, the largest and a
// negative one, and bytes at both ends of the hexadecimal digits.
struct EveryPiece {
    template <class Out>
    static constexpr void Write(Out& out) {
        out << "n=" << 0 << ',' << 10 << ',' << kSeven << ',' << std::uint32_t{65535} << ',' << std::int64_t{INT64_MAX}
            << ',' << -12 << " b=" << HexByte{0x00} << ',' << HexByte{0x1A} << ',' << HexByte{0xFF};
    }
};

TEST(CompiledText, WritesEachPieceInItsOwnFormInJustItsRoom) {
    constexpr std::string_view kExpected = "n=0,10,7,65535,9223372036854775807,-12 b=0x00,0x1A,0xFF";
    constexpr auto kText = CompiledText<EveryPiece>();
    static_assert(std::is_same_v<decltype(kText), const TextWriter<kExpected.size()>>);
    EXPECT_EQ(std::string_view(kText.c_str()), kExpected);
    EXPECT_EQ(kText.size(), kExpected.size());
}

}  // namespace
}  // namespace ql::testing
