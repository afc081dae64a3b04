#include "pictures/ExifOrientation.h"

#include <cstdint>

#include "pictures/PictureBytes.h"
#include "pictures/PictureHeader.h"

namespace ql {

namespace {

constexpr std::uint32_t kOrientationTag = 0x0112;
constexpr std::uint32_t kShortType = 3;
constexpr std::size_t kEntryBytes = 12;  // tag, type, count, value

}  // namespace

int ReadExifOrientation(std::string_view tiff) {
    const bool little = tiff.substr(0, 4) == std::string_view("II*\0", 4);
    if (!little && tiff.substr(0, 4) != std::string_view("MM\0*", 4)) return kUpright;
    const auto read16 = [&](std::size_t at) { return little ? LittleEndian16(tiff, at) : BigEndian16(tiff, at); };
    const auto read32 = [&](std::size_t at) { return little ? LittleEndian32(tiff, at) : BigEndian32(tiff, at); };
    if (tiff.size() < 8) return kUpright;
    const std::uint64_t directory = read32(4);
    if (directory + 2 > tiff.size()) return kUpright;
    const std::uint32_t entries = read16(static_cast<std::size_t>(directory));
    for (std::uint64_t i = 0; i < entries; ++i) {
        const std::uint64_t entry = directory + 2 + i * kEntryBytes;
        if (entry + kEntryBytes > tiff.size()) break;
        const auto at = static_cast<std::size_t>(entry);
        if (read16(at) != kOrientationTag) continue;
        // One SHORT, held in the first two bytes of the value field.
        if (read16(at + 2) != kShortType || read32(at + 4) != 1) return kUpright;
        const std::uint32_t orientation = read16(at + 8);
        return orientation >= 1 && orientation <= 8 ? static_cast<int>(orientation) : kUpright;
    }
    return kUpright;
}

}  // namespace ql
