#pragma once
// Texts put together when qlcheck is compiled, from literals and the constants they name: a
// text spells a constant's value without writing it a second time, and costs the exe no more
// than the finished text.
//
//   struct Greeting {
//       template <class Out>
//       static constexpr void Write(Out& out) { out << "the " << kEntryCountWord << " entries"; }
//   };
//   constexpr auto kGreeting = CompiledText<Greeting>();  // kGreeting.c_str(): "the eight entries"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace ql {

// A byte in hexadecimal, such as 0x1A.
struct HexByte {
    std::uint8_t value;
};

// Receives the pieces of a text; with no room it only counts their characters.
template <std::size_t Room>
class TextWriter {
public:
    constexpr TextWriter& operator<<(std::string_view text) {
        for (const char c : text) Put(c);
        return *this;
    }
    constexpr TextWriter& operator<<(char c) {
        Put(c);
        return *this;
    }
    // A number (or an enumerator) in decimal digits.
    template <typename Number, std::enable_if_t<std::is_integral_v<Number> || std::is_enum_v<Number>, int> = 0>
    constexpr TextWriter& operator<<(Number number) {
        const auto value = static_cast<std::int64_t>(number);
        if (value < 0) Put('-');
        const std::uint64_t rest =
            value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        std::uint64_t unit = 1;
        while (rest / unit >= 10) unit *= 10;
        for (; unit != 0; unit /= 10) Put(static_cast<char>('0' + rest / unit % 10));
        return *this;
    }
    constexpr TextWriter& operator<<(HexByte byte) {
        constexpr std::string_view kDigits = "0123456789ABCDEF";
        return *this << "0x" << kDigits[byte.value >> 4] << kDigits[byte.value & 0xF];
    }

    constexpr std::size_t size() const noexcept { return size_; }
    constexpr const char* c_str() const noexcept { return chars_; }

private:
    constexpr void Put(char c) {
        if constexpr (Room != 0) chars_[size_] = c;
        ++size_;
    }

    char chars_[Room + 1] = {};  // NUL-terminated
    std::size_t size_ = 0;
};

// The text Text::Write(out) writes, in a writer of just its size.
template <class Text>
constexpr auto CompiledText() {
    constexpr std::size_t size = [] {
        TextWriter<0> counter;
        Text::Write(counter);
        return counter.size();
    }();
    TextWriter<size> text;
    Text::Write(text);
    return text;
}

}  // namespace ql
