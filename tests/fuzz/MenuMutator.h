// A structure-aware mutation for the fuzz targets, whose input is a control byte followed by a
// menu file: it edits the menu as lines and blocks (repeats a line or a block many times,
// lengthens a value, inserts a long line, changes the encoding or the line ends, drops lines),
// which grows inputs to tens of kilobytes in a few steps where byte edits take thousands.

#pragma once

#include <cstddef>
#include <cstdint>

namespace ql::fuzz {

// libFuzzer's LLVMFuzzerCustomMutator contract: mutates data[0, size) in place into at most
// maxSize bytes and returns the new size.
std::size_t MutateMenuInput(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed);

}  // namespace ql::fuzz
