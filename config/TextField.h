#pragma once
// A fixed text of at most 127 UTF-16 code units and a terminating NUL.
// Every write is bounded: nothing can reach past the 128th unit.

#include <array>
#include <cstddef>
#include <string_view>

namespace ql {

class TextField {
public:
    static constexpr std::size_t kCapacity = 128;             // units, NUL included
    static constexpr std::size_t kMaxLength = kCapacity - 1;  // characters

    TextField() noexcept { units_[0] = u'\0'; }
    explicit TextField(std::u16string_view text) noexcept { assignCut(text); }

    // True when text fits whole; such a text is what assign() stores unchanged.
    static constexpr bool fits(std::u16string_view text) noexcept { return text.size() <= kMaxLength; }

    // Stores text when it fits and returns true; otherwise leaves the field empty and returns false.
    bool assign(std::u16string_view text) noexcept {
        if (!fits(text)) {
            clear();
            return false;
        }
        assignCut(text);
        return true;
    }

    // Stores at most the first kMaxLength units of text; returns false when it had to cut.
    bool assignCut(std::u16string_view text) noexcept {
        const std::size_t n = text.size() < kMaxLength ? text.size() : kMaxLength;
        for (std::size_t i = 0; i < n; ++i) units_[i] = text[i];
        units_[n] = u'\0';
        return n == text.size();
    }

    void clear() noexcept { units_[0] = u'\0'; }

    // Shortens the text to n units; a larger n changes nothing.
    void truncate(std::size_t n) noexcept {
        if (n < length()) units_[n] = u'\0';
    }

    bool empty() const noexcept { return units_[0] == u'\0'; }
    std::size_t length() const noexcept { return view().size(); }
    std::u16string_view view() const noexcept { return std::u16string_view(units_.data()); }
    const char16_t* c_str() const noexcept { return units_.data(); }

    friend bool operator==(const TextField& a, const TextField& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const TextField& a, std::u16string_view b) noexcept { return a.view() == b; }

private:
    std::array<char16_t, kCapacity> units_;
};

}  // namespace ql
