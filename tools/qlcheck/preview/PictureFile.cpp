/*
 * Turns an RgbImage into the bytes of a PNG or BMP file, wholly in memory. EncodePicture chooses
 * the encoder. For a PNG the rows are filtered, Deflate packs them, Adler32 sums the filtered
 * bytes, and PutChunk frames each part with its length and CRC. For a BMP the fixed headers come
 * first, then the rows from the bottom up. Both encoders count on image.rgb holding width * height
 * * 3 bytes.
 */
#include "tools/qlcheck/preview/PictureFile.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace ql {

namespace {

// PNG's numbers and zlib's closing checksum have the most significant byte first: 258 goes out as
// 00 00 01 02.
void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// BMP's numbers have the least significant byte first, in as many bytes as the field is wide: 24
// in two bytes is 18 00.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t Crc32(std::string_view bytes) {
    // Built once, at the first call. Entry n is what eight single-bit steps make of the byte n, so
    // the loop below can take whole bytes.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Starting from all ones makes leading zero bytes count; the final XOR inverts the result, as
    // PNG's CRC demands.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Both sums stay below 65521, so each fits its 16-bit half of the result. No bytes give 1; the
// single byte 1 gives a = 2 and b = 2, so 0x00020002.
std::uint32_t Adler32(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : bytes) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// Deflate's bit order: values go in from their lowest bit; Huffman codes from their highest.
class BitWriter {
public:
    void Bits(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) Bit((value >> i) & 1);
    }
    void Code(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1);
    }
    // A last byte that is not full goes out with zeros in its upper bits. Call it once, at the
    // end: a second call would append that byte again.
    std::string Finish() {
        if (used_ != 0) bytes_.push_back(static_cast<char>(current_));
        return bytes_;
    }

private:
    // Takes a bit of 0 or 1 and fills the current byte from its lowest position up.
    void Bit(std::uint32_t bit) {
        current_ |= bit << used_;
        if (++used_ == 8) {
            bytes_.push_back(static_cast<char>(current_));
            current_ = 0;
            used_ = 0;
        }
    }
    std::string bytes_;
    std::uint32_t current_ = 0;
    int used_ = 0;
};

// The fixed literal/length code of a symbol 0..287.
void FixedSymbol(BitWriter& bits, int symbol) {
    // Deflate fixes these four ranges, and their codes differ in length. Symbol 144 is the first
    // with nine bits (0x190); symbol 256, the end of the block, is seven zero bits.
    if (symbol < 144)
        bits.Code(0x30 + symbol, 8);
    else if (symbol < 256)
        bits.Code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        bits.Code(symbol - 256, 7);
    else
        bits.Code(0xC0 + symbol - 280, 8);
}

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;

// A back reference of length 3..258 to the byte just before.
void RepeatPrevious(BitWriter& bits, int length) {
    // base holds the shortest length of each code, extra the number of bits that say how far the
    // length lies above it. Length 20 takes index 12 (base 19, 2 extra bits): symbol 269, then the
    // value 1 in two bits.
    static constexpr std::array<int, 29> base = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr std::array<int, 29> extra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    // The search runs down from the top so that 258 gets its own last code. It stops at index 0 at
    // the latest because the length is at least kMinMatch.
    std::size_t code = base.size() - 1;
    while (base[code] > length) --code;
    FixedSymbol(bits, 257 + static_cast<int>(code));
    bits.Bits(static_cast<std::uint32_t>(length - base[code]), extra[code]);
    bits.Code(0, 5);  // distance code 0: distance 1
}

std::string Deflate(const std::vector<std::uint8_t>& data) {
    BitWriter bits;
    bits.Bits(1, 1);  // the final block
    bits.Bits(1, 2);  // with the fixed codes
    std::size_t i = 0;
    while (i < data.size()) {
        std::size_t run = 0;
        // The first byte has nothing before it to repeat. Later, six equal bytes in a row become
        // one literal and a back reference of length 5; the kMaxMatch bound keeps a run within the
        // length table.
        if (i > 0) {
            while (i + run < data.size() && run < kMaxMatch && data[i + run] == data[i - 1]) ++run;
        }
        if (run >= kMinMatch) {
            RepeatPrevious(bits, static_cast<int>(run));
            i += run;
        } else {
            FixedSymbol(bits, data[i]);
            ++i;
        }
    }
    FixedSymbol(bits, 256);  // end of block
    return bits.Finish();
}

// The length counts the data alone, while the CRC covers the four type letters and the data, hence
// the joined string.
void PutChunk(std::string& png, std::string_view type, std::string_view data) {
    PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
    std::string typed(type);
    typed += data;
    png += typed;
    PutBigEndian(png, Crc32(typed));
}

}  // namespace

std::string EncodePng(const RgbImage& image) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
    std::vector<std::uint8_t> filtered;
    filtered.reserve((stride + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.rgb.data() + stride * static_cast<std::size_t>(y);
        filtered.push_back(1);  // "sub": each byte less the same channel of the pixel on its left
        for (std::size_t x = 0; x < stride; ++x) {
            // The first pixel has no left neighbour and is stored as it is. Differences wrap
            // modulo 256: 10 after 20 gives 246. A row of one colour becomes its first pixel and
            // then zeros, which Deflate shortens.
            filtered.push_back(static_cast<std::uint8_t>(row[x] - (x >= 3 ? row[x - 3] : 0)));
        }
    }
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.width));
    PutBigEndian(header, static_cast<std::uint32_t>(image.height));
    // The explicit length is needed: without it the string would end at the first zero byte.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, filtered rows, no interlace
    std::string stream("\x78\x01", 2);                 // zlib: deflate with a 32 KB window, no dictionary
    stream += Deflate(filtered);
    // The checksum is taken over the bytes before compression, and follows the deflate data.
    PutBigEndian(stream, Adler32(filtered));

    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", stream);
    PutChunk(png, "IEND", "");
    return png;
}

std::string EncodeBmp(const RgbImage& image) {
    // Rounds the row up to a multiple of four: 5 pixels are 15 bytes, so the stride is 16.
    const std::uint32_t stride = (static_cast<std::uint32_t>(image.width) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = stride * static_cast<std::uint32_t>(image.height);
    // The file header and the info header. Their sum, 54, is also the offset at which the pixels
    // begin.
    constexpr std::uint32_t kHeaders = 14 + 40;
    std::string bmp("BM");
    PutLittleEndian(bmp, kHeaders + pixelBytes, 4);
    PutLittleEndian(bmp, 0, 4);  // reserved
    PutLittleEndian(bmp, kHeaders, 4);
    PutLittleEndian(bmp, 40, 4);  // BITMAPINFOHEADER
    PutLittleEndian(bmp, static_cast<std::uint32_t>(image.width), 4);
    PutLittleEndian(bmp, static_cast<std::uint32_t>(image.height), 4);  // positive: bottom-up
    PutLittleEndian(bmp, 1, 2);                                         // planes
    PutLittleEndian(bmp, 24, 2);                                        // bits a pixel
    PutLittleEndian(bmp, 0, 4);                                         // BI_RGB
    PutLittleEndian(bmp, pixelBytes, 4);
    PutLittleEndian(bmp, 2835, 4);  // 72 dpi
    PutLittleEndian(bmp, 2835, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, 0, 4);
    const std::size_t width = static_cast<std::size_t>(image.width);
    for (int y = image.height - 1; y >= 0; --y) {
        const std::uint8_t* row = image.rgb.data() + width * 3 * static_cast<std::size_t>(y);
        for (std::size_t x = 0; x < width; ++x) {
            // BMP wants blue, green, red, the reverse of the order in RgbImage.
            bmp.push_back(static_cast<char>(row[3 * x + 2]));
            bmp.push_back(static_cast<char>(row[3 * x + 1]));
            bmp.push_back(static_cast<char>(row[3 * x]));
        }
        // Adds the 0 to 3 zero bytes that bring the row to its stride.
        bmp.append(stride - width * 3, '\0');
    }
    return bmp;
}

// Whatever is not Png is written as BMP, so a further format needs its own branch here.
std::string EncodePicture(const RgbImage& image, PictureFormat format) {
    return format == PictureFormat::Png ? EncodePng(image) : EncodeBmp(image);
}

}  // namespace ql
