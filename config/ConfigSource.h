#pragma once
// What the configuration reader needs of the platform: the file, and the background brush.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "config/LaunchEntry.h"

namespace ql {

// A file opened for reading.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to size bytes into buffer; 0 means the end of the file (or a read error).
    virtual std::size_t Read(std::uint8_t* buffer, std::size_t size) = 0;
};

class ConfigPlatform {
public:
    virtual ~ConfigPlatform() = default;
    // Opens an existing file for reading, shared with no one; null when that fails.
    virtual std::unique_ptr<ByteSource> OpenForReading(std::u16string_view path) = 0;
    // Makes the window's background brush a solid brush of this colour.
    virtual void MakeBackgroundBrush(Rgb colour) = 0;
};

}  // namespace ql
