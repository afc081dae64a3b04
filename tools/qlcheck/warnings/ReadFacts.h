#pragma once
// What qlcheck learns from the reader's hooks beyond the records: the line each value came
// from, the program text before its split, and the image paths the window was asked to load.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfigPath.h"
#include "config/LaunchEntry.h"
#include "config/TextEncoding.h"

namespace ql {

struct TakenValue {
    std::u16string value;
    std::uint64_t line = 0;  // 0: never taken
    bool taken() const noexcept { return line != 0; }
};

struct EntryFacts {
    TakenValue mapDirectory;
    TakenValue program;  // the whole -e value, arguments included
    TakenValue image;
    TakenValue title;  // the last title the window was given for this entry
    std::uint64_t modeLine = 0;
    std::uint64_t blockLine = 0;  // the [Default] line of the entry's first block, 0 for none
};

struct ReadFacts {
    static constexpr std::size_t kImagePathLimit = 32;  // distinct Close and banner paths kept

    ConfigPathRule pathRule = ConfigPathRule::NoOption;
    EncodingDecision encoding;  // as the reader decided it, once the file was open
    bool nothingRead = false;   // a read failed before the first line was whole
    TakenValue caption;
    TakenValue closeText;
    TakenValue background;  // the -k that made the background; not taken: the default
    TakenValue closeImage;  // the last value passed to the window
    TakenValue bannerImage;
    std::vector<TakenValue> closeImages;  // distinct paths, first line of each
    std::vector<TakenValue> bannerImages;
    std::array<EntryFacts, kEntryCount> entries;
};

}  // namespace ql
