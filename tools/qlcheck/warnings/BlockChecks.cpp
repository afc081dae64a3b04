// ReadChecker's checks of the block markers: a block opened inside another, a block after the
// last entry's, and a block end without its start.

#include <string>

#include "config/MenuOptions.h"
#include "tools/qlcheck/warnings/ReadChecker.h"
#include "tools/qlcheck/wording/CompiledText.h"
#include "tools/qlcheck/wording/Wording.h"

namespace ql {

namespace {

// CheckMarker appends the last entry's name right behind this text, so it has to end in "falls on
// " with its blank.
struct BlockAfterTheLastText {
    template <class Out>
    static constexpr void Write(Out& out) {
        out << "a block after the " << kLastEntryOrdinal << ": it falls on ";
    }
};
constexpr auto kBlockAfterTheLast = CompiledText<BlockAfterTheLastText>();

}  // namespace

// Compares each marker with the block state left by the markers before it, warns where they
// disagree, and only then updates that state.
void ReadChecker::CheckMarker(const MarkerEvent& marker) {
    // FinishExaminedLine reports a line as ignored unless this flag is set.
    lineNoticed_ = true;
    const std::string entry = EntryName(marker.entryIndex);
    if (marker.kind == MarkerKind::BlockStart) {
        if (blockOpen_) {
            warnings_.Add(marker.lineNumber, "block-reopened", [&] {
                return StartMarker() + " inside the block opened at " + LineName(blockLine_) +
                       ": that block goes on, still filling " + entry + "; is a " + EndMarker() + " missing?";
            });
        } else if (marker.entryIndex == kLastEntry && lastEntryClosed_) {
            warnings_.Add(marker.lineNumber, "extra-block", [&] {
                const std::string last = EntryName(kLastEntry);
                return kBlockAfterTheLast.c_str() + last +
                       " again, fills only its empty fields, replaces its title and screen mode, and its " +
                       EndMarker() + " empties the program arguments of " + last;
            });
        }
        EntryFacts& facts = facts_.entries[static_cast<std::size_t>(marker.entryIndex)];
        // Zero means no block seen yet. The first start is kept, so a reopened or extra block does
        // not move the line that CheckEntries falls back on for its screen mode warning.
        if (facts.blockLine == 0) facts.blockLine = marker.lineNumber;
        blockOpen_ = true;
        blockLine_ = marker.lineNumber;
        return;
    }
    if (!blockOpen_) {
        warnings_.Add(marker.lineNumber, "stray-block-end", [&] {
            if (marker.entryIndex == kLastEntry) {
                return EndMarker() + " without " + StartMarker() + ": it cuts the program of " + entry +
                       " once more, which empties its arguments";
            }
            return EndMarker() + " without " + StartMarker() + ": it still moves on to the next entry, so " + entry +
                   " stays empty and the next block fills " + EntryName(EntryAfterBlockEnd(marker.entryIndex));
        });
    }
    // This is set only after the checks above, and by a stray end too: a start that then falls on
    // the last entry is reported as an extra block.
    if (marker.entryIndex == kLastEntry) lastEntryClosed_ = true;
    blockOpen_ = false;
}

}  // namespace ql
