#pragma once
// Numbers read from a picture file's bytes, in either byte order. The caller keeps every read
// within the bytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ql {

inline std::uint32_t ByteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

inline std::uint32_t LittleEndian16(std::string_view bytes, std::size_t at) {
    return ByteAt(bytes, at) | ByteAt(bytes, at + 1) << 8;
}

inline std::uint32_t LittleEndian32(std::string_view bytes, std::size_t at) {
    return LittleEndian16(bytes, at) | LittleEndian16(bytes, at + 2) << 16;
}

inline std::uint32_t BigEndian16(std::string_view bytes, std::size_t at) {
    return ByteAt(bytes, at) << 8 | ByteAt(bytes, at + 1);
}

inline std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    return BigEndian16(bytes, at) << 16 | BigEndian16(bytes, at + 2);
}

}  // namespace ql
