/*
 * Tells menu files by their ending, and keeps the smallest names of a folder without holding them
 * all.
 */
#include <algorithm>
#include <array>

#include "tools/qlcheck/seams/MenuFolders.h"

namespace ql {

bool IsMenuFileName(std::u16string_view name) {
    static constexpr std::array<std::u16string_view, 2> kEndings = {u".txt", u".ini"};
    return std::any_of(kEndings.begin(), kEndings.end(), [&](std::u16string_view ending) {
        // A bare ".txt" is refused. Below, ASCII capitals of the name alone are folded, so the
        // endings must stay lower case.
        if (name.size() <= ending.size()) return false;
        const std::u16string_view end = name.substr(name.size() - ending.size());
        return std::equal(end.begin(), end.end(), ending.begin(), [](char16_t a, char16_t b) {
            return (a >= u'A' && a <= u'Z' ? static_cast<char16_t>(a - u'A' + u'a') : a) == b;
        });
    });
}

void SmallestNames::Add(std::u16string name) {
    if (heap_.size() < keep_) {
        heap_.push_back(std::move(name));
        std::push_heap(heap_.begin(), heap_.end());
        return;
    }
    // Full: one name is lost either way. Keeping 2 of c, a, b, the heap's front c gives way to b,
    // leaving a, b and one more.
    ++more_;
    if (heap_.empty() || !(name < heap_.front())) return;
    std::pop_heap(heap_.begin(), heap_.end());
    heap_.back() = std::move(name);
    std::push_heap(heap_.begin(), heap_.end());
}

std::vector<std::u16string> SmallestNames::Take(std::size_t& more) && {
    more = more_;
    std::sort_heap(heap_.begin(), heap_.end());
    return std::move(heap_);
}

}  // namespace ql
