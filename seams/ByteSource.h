#pragma once
// A file opened for reading, as the line reader takes it.

#include <cstddef>
#include <cstdint>
#include <string>

namespace ql {

// Why a read failed, in the system's terms.
struct ReadFailure {
    std::uint32_t code = 0;  // the system's error number (errno, GetLastError)
    std::u16string reason;   // the system's words for it
};

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to size bytes into buffer; 0 at the end of the file, and when the read failed.
    virtual std::size_t Read(std::uint8_t* buffer, std::size_t size) = 0;
    // Why the last read gave 0, when it failed; null at the real end of the file.
    virtual const ReadFailure* failure() const noexcept { return nullptr; }
};

}  // namespace ql
