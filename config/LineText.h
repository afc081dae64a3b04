#pragma once
// The text of the line the reader is cutting. A line of up to kBlockUnits characters is one
// string that keeps its room from line to line. A longer one goes on in blocks of that size
// and is joined once, when it is whole, into room of its exact size, from its last block to
// its first, each block given back as soon as it is copied: a string grown to hold it would
// copy it at each doubling, holding the old room and the new at once (up to three times the
// line), where the blocks hold it once and the joining one block more.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ql {

class LineText {
public:
    static constexpr std::size_t kBlockUnits = 256 * 1024;

    // Adds count characters; false when they do not fit in memory (what was added stays).
    bool Append(const char16_t* text, std::size_t count);
    bool Append(char16_t c) { return Append(&c, 1); }

    std::size_t size() const noexcept { return size_; }

    // The whole text, valid until the next change; false when joining it ran out of memory.
    bool Join(std::u16string_view& whole);

    // Empties the text; the room of a short line stays for the next one.
    void Clear() noexcept;
    // Empties the text and gives all of its room back.
    void Release() noexcept;

private:
    bool AppendToBlocks(const char16_t* text, std::size_t count);

    std::u16string head_;  // the first kBlockUnits characters
    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    std::size_t lastBlockFill_ = 0;
    std::size_t size_ = 0;
    std::unique_ptr<char16_t[]> joined_;  // a long line once whole; its room serves the next one
    std::size_t joinedRoom_ = 0;
};

}  // namespace ql
