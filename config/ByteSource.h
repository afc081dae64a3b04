#pragma once
// A file opened for reading, as the line reader takes it.

#include <cstddef>
#include <cstdint>

namespace ql {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to size bytes into buffer; 0 means the end of the file (or a read error).
    virtual std::size_t Read(std::uint8_t* buffer, std::size_t size) = 0;
};

}  // namespace ql
