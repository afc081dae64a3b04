/*
 * Collects one line piece by piece and hands it out as a single view. Append fills head_ first and
 * passes the rest to AppendToBlocks; Join moves a long line into joined_, emptying blocks_. After
 * that the text beyond head_ exists only in joined_, so Clear or Release must come before the next
 * Append.
 */
#include "config/LineText.h"

#include <algorithm>
#include <new>

namespace ql {

bool LineText::Append(const char16_t* text, std::size_t count) {
    // The whole line is one string_view in the end: no longer than a string could be.
    if (count > head_.max_size() - size_) return false;
    try {
        // Once a block exists head_ takes nothing more, which keeps the text in order.
        const std::size_t inHead = blocks_.empty() ? std::min(count, kBlockUnits - head_.size()) : 0;
        head_.append(text, inHead);
        size_ += inHead;
        return AppendToBlocks(text + inHead, count - inHead);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool LineText::AppendToBlocks(const char16_t* text, std::size_t count) {
    while (count != 0) {
        if (blocks_.empty() || lastBlockFill_ == kBlockUnits) {
            // Left as it comes: a page of the block costs memory once the text reaches it.
            blocks_.emplace_back(new char16_t[kBlockUnits]);
            lastBlockFill_ = 0;
        }
        const std::size_t part = std::min(count, kBlockUnits - lastBlockFill_);
        std::copy(text, text + part, blocks_.back().get() + lastBlockFill_);
        lastBlockFill_ += part;
        size_ += part;
        text += part;
        count -= part;
    }
    return true;
}

bool LineText::Join(std::u16string_view& whole) {
    if (size_ == head_.size()) {
        whole = head_;
        return true;
    }
    if (blocks_.empty()) {  // joined already
        whole = std::u16string_view(joined_.get(), size_);
        return true;
    }
    if (joinedRoom_ < size_) {
        // The old room goes before the new is requested. If that fails, blocks_ is still whole and
        // joinedRoom_ matches the empty joined_.
        joined_.reset();
        joinedRoom_ = 0;
        try {
            joined_.reset(new char16_t[size_]);
        } catch (const std::bad_alloc&) {
            return false;
        }
        joinedRoom_ = size_;
    }
    std::size_t end = size_;
    // Only the last block can be partly filled. For 600,000 characters end drops to 524,288 and
    // then 262,144, exactly where the text of head_ stops.
    for (std::size_t fill = lastBlockFill_; !blocks_.empty(); fill = kBlockUnits) {
        const char16_t* const block = blocks_.back().get();
        end -= fill;
        std::copy(block, block + fill, joined_.get() + end);
        blocks_.pop_back();
    }
    std::copy(head_.begin(), head_.end(), joined_.get());
    whole = std::u16string_view(joined_.get(), size_);
    return true;
}

void LineText::Clear() noexcept {
    head_.clear();
    blocks_.clear();
    lastBlockFill_ = 0;
    size_ = 0;
}

void LineText::Release() noexcept {
    Clear();
    // Swapping with an empty container gives up the capacity that clear() would keep.
    std::u16string().swap(head_);
    std::vector<std::unique_ptr<char16_t[]>>().swap(blocks_);
    joined_.reset();
    joinedRoom_ = 0;
}

}  // namespace ql
