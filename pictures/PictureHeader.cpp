#include "pictures/PictureHeader.h"

#include "pictures/ExifOrientation.h"
#include "pictures/PictureBytes.h"

namespace ql {

namespace {

PictureHeader Damaged(PictureKind format, std::string_view what) {
    PictureHeader header;
    header.format = format;
    header.problem = PictureProblem::DamagedHeader;
    header.damage = what;
    return header;
}

// A declared size: zero or negative sides are damage, too many pixels a problem of its own.
PictureHeader Sized(PictureKind format, std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0) return Damaged(format, "its header declares no pixels");
    PictureHeader header;
    header.format = format;
    const bool tooMany = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > kMaxPicturePixels;
    if (width <= INT32_MAX && height <= INT32_MAX)
        header.size = PixelSize{static_cast<int>(width), static_cast<int>(height)};
    header.problem = tooMany ? PictureProblem::TooManyPixels : PictureProblem::None;
    return header;
}

PictureHeader ReadBmp(std::string_view bytes) {
    constexpr std::size_t kInfoAt = 14;
    if (bytes.size() < kInfoAt + 4) return Damaged(PictureKind::Bmp, "the file ends inside its header");
    const std::uint32_t infoSize = LittleEndian32(bytes, kInfoAt);
    if (infoSize == 12) {  // the old core header: 16-bit sides
        if (bytes.size() < kInfoAt + 8) return Damaged(PictureKind::Bmp, "the file ends inside its header");
        return Sized(PictureKind::Bmp, LittleEndian16(bytes, kInfoAt + 4), LittleEndian16(bytes, kInfoAt + 6));
    }
    // The info headers of Windows' versions run from 40 bytes (BITMAPINFOHEADER) to 124 (BITMAPV5HEADER).
    if (infoSize < 40 || infoSize > 124) return Damaged(PictureKind::Bmp, "its header has an unknown size");
    if (bytes.size() < kInfoAt + 12) return Damaged(PictureKind::Bmp, "the file ends inside its header");
    const auto width = static_cast<std::int32_t>(LittleEndian32(bytes, kInfoAt + 4));
    const auto height = static_cast<std::int32_t>(LittleEndian32(bytes, kInfoAt + 8));
    // A negative height is a top-down bitmap; the most negative one has no positive counterpart.
    if (height == INT32_MIN)
        return Damaged(PictureKind::Bmp, "its header declares a height of -2147483648, which no bitmap can have");
    return Sized(PictureKind::Bmp, width, height < 0 ? -static_cast<std::int64_t>(height) : height);
}

// The orientation of an eXIf chunk before the image data; kUpright when there is none among the
// bytes read.
int ReadPngOrientation(std::string_view bytes) {
    constexpr std::size_t kChunkHeadBytes = 8;  // length and type; the data and a CRC follow
    std::size_t at = 8;                         // behind the signature
    while (at + kChunkHeadBytes <= bytes.size()) {
        const std::uint64_t length = BigEndian32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IDAT" || type == "IEND") break;
        const std::size_t data = at + kChunkHeadBytes;
        if (type == "eXIf") return ReadExifOrientation(bytes.substr(data, length));
        if (length > bytes.size() - data) break;
        at = data + static_cast<std::size_t>(length) + 4;
    }
    return kUpright;
}

PictureHeader ReadPng(std::string_view bytes) {
    // The signature, then the IHDR chunk: length, type, width, height, bit depth.
    if (bytes.size() < 8 + 8 + 9) return Damaged(PictureKind::Png, "the file ends inside its header");
    if (bytes.substr(12, 4) != "IHDR") return Damaged(PictureKind::Png, "its first chunk is no IHDR");
    const std::uint32_t width = BigEndian32(bytes, 16);
    const std::uint32_t height = BigEndian32(bytes, 20);
    if (width > INT32_MAX || height > INT32_MAX)
        return Damaged(PictureKind::Png, "its header declares a side longer than the 2147483647 pixels PNG allows");
    PictureHeader header = Sized(PictureKind::Png, width, height);
    if (header.problem != PictureProblem::DamagedHeader) header.orientation = ReadPngOrientation(bytes);
    return header;
}

bool IsJpegFrameMarker(std::uint32_t marker) {
    // SOF0..SOF15 without DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The next marker from at on, as decoders find it: stray bytes before the 0xFF (junk behind a
// segment), fill bytes (more 0xFF) and stuffed zeros (0xFF 0x00) are skipped. Leaves at behind
// the marker; 0 when the bytes end first.
std::uint32_t NextJpegMarker(std::string_view bytes, std::size_t& at) {
    while (true) {
        at = bytes.find('\xFF', at);
        if (at == std::string_view::npos) return 0;
        while (at < bytes.size() && ByteAt(bytes, at) == 0xFF) ++at;
        if (at >= bytes.size()) return 0;
        const std::uint32_t marker = ByteAt(bytes, at++);
        if (marker != 0) return marker;
    }
}

// The orientation of an APP1 segment's EXIF data ("Exif\0\0", then a TIFF structure), or none
// when the segment holds other data (XMP, say).
std::optional<int> ReadJpegExifOrientation(std::string_view segment) {
    constexpr std::string_view kExif("Exif\0\0", 6);
    if (segment.substr(0, kExif.size()) != kExif) return std::nullopt;
    return ReadExifOrientation(segment.substr(kExif.size()));
}

PictureHeader ReadJpeg(std::string_view bytes) {
    std::optional<int> orientation;  // from the first EXIF segment, as decoders take it
    std::size_t at = 2;              // behind SOI
    while (true) {
        const std::uint32_t marker = NextJpegMarker(bytes, at);
        if (marker == 0) break;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) break;  // end of image, or image data before any frame header
        if (at + 2 > bytes.size()) break;
        const std::uint32_t length = BigEndian16(bytes, at);
        if (length < 2) return Damaged(PictureKind::Jpeg, "a segment has an impossible length");
        if (IsJpegFrameMarker(marker)) {
            if (at + 7 > bytes.size()) break;
            PictureHeader header = Sized(PictureKind::Jpeg, BigEndian16(bytes, at + 5), BigEndian16(bytes, at + 3));
            if (header.problem != PictureProblem::DamagedHeader) header.orientation = orientation.value_or(kUpright);
            return header;
        }
        if (marker == 0xE1 && !orientation) orientation = ReadJpegExifOrientation(bytes.substr(at + 2, length - 2));
        at += length;
    }
    return Damaged(PictureKind::Jpeg, "no frame header before the image data or within the bytes read");
}

// Skips GIF data sub-blocks (a size byte, that many bytes, until a size of 0); the offset behind
// the terminator, or 0 when the bytes end first.
std::size_t SkipGifSubBlocks(std::string_view bytes, std::size_t at) {
    while (at < bytes.size()) {
        const std::size_t length = ByteAt(bytes, at);
        ++at;
        if (length == 0) return at;
        at += length;
    }
    return 0;
}

std::size_t GifColourTableBytes(std::uint32_t flags) { return (flags & 0x80) ? 3u << ((flags & 7) + 1) : 0; }

PictureHeader ReadGif(std::string_view bytes) {
    constexpr std::size_t kScreenDescriptorEnd = 13;
    if (bytes.size() < kScreenDescriptorEnd) return Damaged(PictureKind::Gif, "the file ends inside its header");
    PictureHeader header = Sized(PictureKind::Gif, LittleEndian16(bytes, 6), LittleEndian16(bytes, 8));
    if (header.problem == PictureProblem::DamagedHeader) return header;
    std::size_t at = kScreenDescriptorEnd + GifColourTableBytes(ByteAt(bytes, 10));
    while (at < bytes.size()) {
        const std::uint32_t introducer = ByteAt(bytes, at);
        if (introducer == 0x21) {  // extension: label, then sub-blocks
            at = at + 2 <= bytes.size() ? SkipGifSubBlocks(bytes, at + 2) : 0;
            if (at == 0) return header;   // ends beyond the bytes read
        } else if (introducer == 0x2C) {  // the first frame: descriptor, colour table, code size, data
            if (at + 10 > bytes.size()) return header;
            const PixelRect frame{
                static_cast<int>(LittleEndian16(bytes, at + 1)), static_cast<int>(LittleEndian16(bytes, at + 3)),
                static_cast<int>(LittleEndian16(bytes, at + 5)), static_cast<int>(LittleEndian16(bytes, at + 7))};
            header.gifFirstFrame = frame;
            if (static_cast<std::uint64_t>(frame.width) * static_cast<std::uint64_t>(frame.height) > kMaxPicturePixels)
                header.problem = PictureProblem::TooManyPixels;
            at += 10 + GifColourTableBytes(ByteAt(bytes, at + 9)) + 1;
            header.gifFirstFrameEnd = SkipGifSubBlocks(bytes, at);
            return header;
        } else {
            return Damaged(PictureKind::Gif, introducer == 0x3B ? "it holds no frame" : "a block of unknown kind");
        }
    }
    return header;
}

PictureHeader Unshown(PictureKind format) {
    PictureHeader header;
    header.format = format;
    return header;
}

}  // namespace

PictureHeader ReadPictureHeader(std::string_view head) {
    const PictureKind kind = PictureKindOf(head);
    switch (kind) {
        case PictureKind::Bmp: return ReadBmp(head);
        case PictureKind::Png: return ReadPng(head);
        case PictureKind::Jpeg: return ReadJpeg(head);
        case PictureKind::Gif: return ReadGif(head);
        default: return Unshown(kind);
    }
}

PixelSize UprightSize(PixelSize stored, int orientation) {
    return ExchangesRowsAndColumns(orientation) ? PixelSize{stored.height, stored.width} : stored;
}

}  // namespace ql
