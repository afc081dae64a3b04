/*
 * Builds small BMP, PNG, JPEG and GIF files as byte strings and checks what ReadPictureHeader
 * reports of them: format, problem, size, orientation and the place of a GIF's first frame. The
 * low helpers write numbers in either byte order, the format helpers join them into headers, and
 * the tests cut, lengthen or alter the results to reach one edge at a time. Headers carry just
 * enough to be parsed, with little or no image data behind them. Many cuts are plain byte offsets
 * into a helper's output, so changing a helper's layout moves what those tests cut.
 */
#include "pictures/PictureHeader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ql::PictureHeader;
using ql::PictureKind;
using ql::PictureProblem;
using ql::PixelSize;
using ql::ReadPictureHeader;

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    // The cast keeps the low eight bits, so 0xFF is stored as that byte whether char is signed or
    // not. Appending one char at a time also keeps zero bytes, which a C string literal would end
    // at.
    for (int value : values) bytes += static_cast<char>(value);
    return bytes;
}

// The shift binds tighter than the mask, so the second byte is bits 8 to 15. 60000 is 0xEA60 and
// comes out as 60 EA; anything above 16 bits is dropped, which Le32 avoids by splitting the value
// first.
std::string Le16(unsigned v) { return Bytes({static_cast<int>(v & 0xFF), static_cast<int>(v >> 8 & 0xFF)}); }
std::string Le32(unsigned v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }
std::string Be16(unsigned v) { return Bytes({static_cast<int>(v >> 8 & 0xFF), static_cast<int>(v & 0xFF)}); }
std::string Be32(unsigned v) { return Be16(v >> 16) + Be16(v & 0xFFFF); }

std::string Bmp(int width, int height) {
    // The file header takes 14 bytes and the info header 40, which is why the pixel offset says
    // 54. The 40 bytes are the size field, two sides, planes, bit depth and 24 zeros. A negative
    // height passes through unsigned as two's complement, so -10 is stored as 0xFFFFFFF6, meaning
    // rows from the top down.
    return "BM" + Le32(0) + Le32(0) + Le32(54) + Le32(40) + Le32(static_cast<unsigned>(width)) +
           Le32(static_cast<unsigned>(height)) + Le16(1) + Le16(24) + std::string(24, '\0');
}

std::string Png(unsigned width, unsigned height, int depth = 8) {
    // The length 13 counts the two sides and the five bytes after them, not the type or the
    // checksum. Four zeros stand in the checksum's place, so cases expecting no problem rely on
    // the reader not comparing it. The whole is 33 bytes; cut to 20, it ends after the width and
    // has no height.
    return "\x89PNG\r\n\x1A\n" + Be32(13) + "IHDR" + Be32(width) + Be32(height) + Bytes({depth, 6, 0, 0, 0}) + Be32(0);
}

std::string JpegFrame(unsigned width, unsigned height, int frameMarker = 0xC0) {
    // A frame header stores height before width, the reverse of the parameters. Its length 17
    // includes its own two bytes: 2 + 1 + 2 + 2 + 1 + 9, the last being three components of three
    // bytes. The start-of-scan marker follows.
    return Bytes({0xFF, frameMarker}) + Be16(17) + Bytes({8}) + Be16(height) + Be16(width) + Bytes({3}) +
           std::string(9, '\0') + Bytes({0xFF, 0xDA});
}

// SOI, an APP0 segment, whatever lies between it and the frame header, then the frame header.
std::string JpegWith(const std::string& beforeFrame, unsigned width, unsigned height, int frameMarker = 0xC0) {
    // The start marker and the APP0 segment take 2 + 2 + 16 = 20 bytes, so beforeFrame begins at
    // offset 20. The table's cuts count on it: 22 keeps just the frame's marker, and 24 keeps the
    // four letters of "junk" with no marker after them.
    return Bytes({0xFF, 0xD8}) + Bytes({0xFF, 0xE0}) + Be16(16) + "JFIF" + std::string(10, '\0') + beforeFrame +
           JpegFrame(width, height, frameMarker);
}

std::string Jpeg(unsigned width, unsigned height, int frameMarker = 0xC0) {
    return JpegWith("", width, height, frameMarker);
}

// A JPEG segment of the given marker and payload.
std::string JpegSegment(int marker, const std::string& payload) {
    // The length field counts itself but not the marker, hence the 2. It holds 16 bits, so a
    // payload may be at most 65533 bytes; a longer one would wrap and declare a wrong length.
    return Bytes({0xFF, marker}) + Be16(static_cast<unsigned>(payload.size() + 2)) + payload;
}

// One frame of image data: descriptor, code size, one sub-block, terminator.
std::string GifFrame(unsigned width, unsigned height) {
    return Bytes({0x2C}) + Le16(0) + Le16(0) + Le16(width) + Le16(height) + Bytes({0}) + Bytes({2, 2, 0x4C, 0x01, 0});
}

// Screen descriptor with a 2-colour table, a graphic control extension, then frames.
std::string Gif(unsigned width, unsigned height, int frames) {
    // In 0x80 the top bit announces a colour table and the low three bits, being 0, give it two
    // entries: six bytes. Frames therefore start at offset 6 + 7 + 6 = 19.
    std::string gif = "GIF89a" + Le16(width) + Le16(height) + Bytes({0x80, 0, 0}) + std::string(6, '\0');
    // Each round adds 23 bytes: 8 of graphic control extension, 10 of image descriptor and 5 of
    // data.
    for (int i = 0; i < frames; ++i) gif += Bytes({0x21, 0xF9, 4, 1, 0, 0, 0, 0}) + GifFrame(width, height);
    return gif + Bytes({0x3B});
}

struct Case {
    const char* name;
    std::string bytes;
    PictureKind format;
    PictureProblem problem;
    // Empty when the header yields no usable size. TooManyPixels still expects one, since the
    // sides were read before they were judged.
    std::optional<PixelSize> size;
};

TEST(PictureHeader, FormatSizeAndProblemComeFromTheFirstBytes) {
    // The limit is on the product, not on a side: 2048 x 2048 and 4096 x 1024 are both 4194304
    // pixels and pass, while one more row of 2048 fails. Strings with zero bytes inside, such as
    // the TIFF start, need their length given or they would end at the first zero.
    const Case cases[] = {
        {"bmp", Bmp(128, 96), PictureKind::Bmp, PictureProblem::None, PixelSize{128, 96}},
        {"top-down bmp", Bmp(20, -10), PictureKind::Bmp, PictureProblem::None, PixelSize{20, 10}},
        {"core-header bmp", "BM" + std::string(12, '\0') + Le32(12) + Le16(7) + Le16(9), PictureKind::Bmp,
         PictureProblem::None, PixelSize{7, 9}},
        {"png", Png(64, 32), PictureKind::Png, PictureProblem::None, PixelSize{64, 32}},
        {"1x1 png", Png(1, 1), PictureKind::Png, PictureProblem::None, PixelSize{1, 1}},
        {"png bomb", Png(60000, 60000), PictureKind::Png, PictureProblem::TooManyPixels, PixelSize{60000, 60000}},
        {"png at the limit", Png(2048, 2048), PictureKind::Png, PictureProblem::None, PixelSize{2048, 2048}},
        {"png one row over", Png(2048, 2049), PictureKind::Png, PictureProblem::TooManyPixels, PixelSize{2048, 2049}},
        {"wide png within", Png(4096, 1024), PictureKind::Png, PictureProblem::None, PixelSize{4096, 1024}},
        {"png with sides beyond what PNG allows", Png(0x80000000u, 0x80000000u), PictureKind::Png,
         PictureProblem::DamagedHeader, std::nullopt},
        {"bmp of the most negative height", Bmp(10, INT32_MIN), PictureKind::Bmp, PictureProblem::DamagedHeader,
         std::nullopt},
        {"bmp of an info header no bitmap has",
         "BM" + std::string(12, '\0') + Le32(0xFFFFFFFFu) + std::string(40, '\0'), PictureKind::Bmp,
         PictureProblem::DamagedHeader, std::nullopt},
        {"bmp of the largest info header",
         "BM" + std::string(12, '\0') + Le32(124) + Le32(3) + Le32(2) + std::string(112, '\0'), PictureKind::Bmp,
         PictureProblem::None, PixelSize{3, 2}},
        {"png of no pixels", Png(0, 10), PictureKind::Png, PictureProblem::DamagedHeader, std::nullopt},
        {"png cut in its header", Png(64, 32).substr(0, 20), PictureKind::Png, PictureProblem::DamagedHeader,
         std::nullopt},
        {"jpeg", Jpeg(640, 480), PictureKind::Jpeg, PictureProblem::None, PixelSize{640, 480}},
        {"progressive jpeg", Jpeg(33, 17, 0xC2), PictureKind::Jpeg, PictureProblem::None, PixelSize{33, 17}},
        {"jpeg bomb", Jpeg(60000, 60000), PictureKind::Jpeg, PictureProblem::TooManyPixels, PixelSize{60000, 60000}},
        {"jpeg with stray bytes before a marker", JpegWith("junk\x01\x02", 40, 30), PictureKind::Jpeg,
         PictureProblem::None, PixelSize{40, 30}},
        {"jpeg with fill bytes and a stuffed zero before a marker",
         JpegWith(Bytes({0xFF, 0x00, 7, 0xFF, 0xFF}), 40, 30), PictureKind::Jpeg, PictureProblem::None,
         PixelSize{40, 30}},
        {"jpeg with stray bytes and no marker behind them", JpegWith("junk", 40, 30).substr(0, 24), PictureKind::Jpeg,
         PictureProblem::DamagedHeader, std::nullopt},
        {"jpeg cut before its frame", Jpeg(640, 480).substr(0, 22), PictureKind::Jpeg, PictureProblem::DamagedHeader,
         std::nullopt},
        {"gif", Gif(48, 40, 1), PictureKind::Gif, PictureProblem::None, PixelSize{48, 40}},
        {"gif bomb", Gif(60000, 60000, 1), PictureKind::Gif, PictureProblem::TooManyPixels, PixelSize{60000, 60000}},
        {"gif without a frame", Gif(48, 40, 0), PictureKind::Gif, PictureProblem::DamagedHeader, std::nullopt},
        {"webp", "RIFF" + Le32(100) + "WEBPVP8 ", PictureKind::WebP, PictureProblem::NotShown, std::nullopt},
        {"ico", Bytes({0, 0, 1, 0, 1, 0}), PictureKind::Ico, PictureProblem::NotShown, std::nullopt},
        {"svg", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>", PictureKind::Svg,
         PictureProblem::NotShown, std::nullopt},
        {"tiff", std::string("II*\0\x08\0\0\0", 8), PictureKind::Tiff, PictureProblem::NotShown, std::nullopt},
        {"avif", Be32(28) + "ftypavif", PictureKind::Avif, PictureProblem::NotShown, std::nullopt},
        {"text", "! a menu file, not a picture", PictureKind::Unknown, PictureProblem::NotShown, std::nullopt},
        {"empty file", "", PictureKind::Unknown, PictureProblem::NotShown, std::nullopt},
        {"one byte", "B", PictureKind::Unknown, PictureProblem::NotShown, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureHeader header = ReadPictureHeader(c.bytes);
        EXPECT_EQ(c.format, header.format);
        EXPECT_EQ(c.problem, header.problem);
        // EXPECT_EQ lets the test go on after a mismatch, so the sizes are compared only when both
        // exist; dereferencing an empty optional would be undefined.
        EXPECT_EQ(c.size.has_value(), header.size.has_value());
        if (c.size && header.size) {
            EXPECT_EQ(*c.size, *header.size);
        }
        if (header.problem == PictureProblem::DamagedHeader) {
            EXPECT_FALSE(header.damage.empty());
        }
    }
}

// The values sit just past each edge. 0x80000000 is one more than PNG's largest side, the most
// negative height has no positive counterpart in 32 bits, and an info header of 125 bytes is one
// more than the 124 accepted above.
TEST(PictureHeader, DamageIsWordedTruthfully) {
    EXPECT_EQ("its header declares a side longer than the 2147483647 pixels PNG allows",
              ReadPictureHeader(Png(0x80000000u, 0x80000000u)).damage);
    EXPECT_EQ("its header declares no pixels", ReadPictureHeader(Png(0, 10)).damage);
    EXPECT_EQ("its header declares a height of -2147483648, which no bitmap can have",
              ReadPictureHeader(Bmp(10, INT32_MIN)).damage);
    EXPECT_EQ("its header has an unknown size",
              ReadPictureHeader("BM" + std::string(12, '\0') + Le32(125) + std::string(40, '\0')).damage);
}

// A TIFF structure as EXIF holds it: its first directory holds a make, then the orientation
// (a SHORT of this value, or of the type given).
std::string Tiff(bool littleEndian, unsigned orientation, unsigned type = 3) {
    const auto u16 = [&](unsigned v) { return littleEndian ? Le16(v) : Be16(v); };
    const auto u32 = [&](unsigned v) { return littleEndian ? Le32(v) : Be32(v); };
    // Directory entries are 12 bytes. After the 8-byte header and the 2-byte count, the make fills
    // offsets 10 to 21 and the orientation starts at 22, where a later test cuts. "abc" with its
    // zero is exactly four bytes and so stands in the entry itself, not behind an offset. The
    // SHORT is followed by two bytes of padding, and the last zero says no directory follows.
    return (littleEndian ? std::string("II*\0", 4) : std::string("MM\0*", 4)) + u32(8) + u16(2) + u16(0x010F) + u16(2) +
           u32(4) + "abc" + Bytes({0}) + u16(0x0112) + u16(type) + u32(1) + u16(orientation) + u16(0) + u32(0);
}

std::string JpegWithExif(const std::string& tiff, unsigned width, unsigned height) {
    // The length 6 keeps both zeros of the EXIF mark. Offsets inside the TIFF structure count from
    // its own first byte, after that mark.
    return JpegWith(JpegSegment(0xE1, std::string("Exif\0\0", 6) + tiff), width, height);
}

std::string PngChunk(const std::string& type, const std::string& data) {
    // Unlike a JPEG segment's length, a PNG chunk's counts its data alone, so an empty chunk
    // declares 0.
    return Be32(static_cast<unsigned>(data.size())) + type + data + Be32(0);
}

TEST(PictureHeader, ExifOrientationInBothByteOrders) {
    for (bool little : {true, false}) {
        for (int orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE(std::string(little ? "II " : "MM ") + std::to_string(orientation));
            const PictureHeader header = ReadPictureHeader(JpegWithExif(Tiff(little, orientation), 200, 300));
            EXPECT_EQ(PictureProblem::None, header.problem);
            EXPECT_EQ(orientation, header.orientation);
            // The size stays as stored; standing upright, 5 to 8 exchange the sides.
            EXPECT_EQ((PixelSize{200, 300}), header.size.value_or(PixelSize{}));
            // The sides differ on purpose: with a square, a missing exchange would go unnoticed.
            const PixelSize upright = ql::UprightSize(PixelSize{200, 300}, orientation);
            EXPECT_EQ(orientation >= 5 ? (PixelSize{300, 200}) : (PixelSize{200, 300}), upright);
        }
    }
}

TEST(PictureHeader, ExifOrientationThatCannotBeReadStandsUpright) {
    // A readable orientation of 6 is the starting point, so a case built from it gives upright
    // only because of its one alteration. Unreadable EXIF must not count as a problem of the
    // picture either.
    const std::string tiff = Tiff(true, 6);
    const std::string exif = std::string("Exif\0\0", 6);
    const struct {
        const char* name;
        std::string jpeg;
    } cases[] = {
        {"no exif", Jpeg(20, 10)},
        {"orientation 0", JpegWithExif(Tiff(true, 0), 20, 10)},
        {"orientation 9", JpegWithExif(Tiff(false, 9), 20, 10)},
        {"orientation as a LONG", JpegWithExif(Tiff(true, 6, 4), 20, 10)},
        {"no byte order", JpegWithExif("XX" + tiff.substr(2), 20, 10)},
        {"directory beyond the segment", JpegWithExif(tiff.substr(0, 4) + Le32(0xFFFFFFF0u) + tiff.substr(8), 20, 10)},
        // The segment ends before the orientation entry, whose bytes follow it as stray bytes.
        {"entry beyond the segment", JpegWith(JpegSegment(0xE1, exif + tiff.substr(0, 22)) + tiff.substr(22), 20, 10)},
        {"exif in another segment than APP1", JpegWith(JpegSegment(0xE2, exif + tiff), 20, 10)},
        {"xmp in APP1", JpegWith(JpegSegment(0xE1, "http://ns.adobe.com/xap/1.0/" + tiff), 20, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureHeader header = ReadPictureHeader(c.jpeg);
        EXPECT_EQ(PictureProblem::None, header.problem);
        EXPECT_EQ(ql::kUpright, header.orientation);
    }
    // The first EXIF segment counts.
    const std::string two = JpegWith(JpegSegment(0xE1, exif + Tiff(true, 3)) + JpegSegment(0xE1, exif + tiff), 20, 10);
    // The segments say 3 and then 6, so a reader letting the last one win would return 6.
    EXPECT_EQ(3, ReadPictureHeader(two).orientation);
}

TEST(PictureHeader, PngExifOrientationBeforeTheImageData) {
    const std::string png = Png(30, 20);
    const std::string idat = PngChunk("IDAT", "xx");
    const std::string gamma = PngChunk("gAMA", Be32(45455));
    EXPECT_EQ(8, ReadPictureHeader(png + gamma + PngChunk("eXIf", Tiff(false, 8)) + idat).orientation);
    EXPECT_EQ(5, ReadPictureHeader(png + PngChunk("eXIf", Tiff(true, 5))).orientation);
    // The walk stops at the image data, so the 6 behind it is not seen. Without any IDAT, as in
    // the check above, the orientation still counts.
    EXPECT_EQ(ql::kUpright, ReadPictureHeader(png + idat + PngChunk("eXIf", Tiff(true, 6))).orientation);
    // A chunk longer than the bytes read ends the walk.
    EXPECT_EQ(ql::kUpright,
              ReadPictureHeader(png + Be32(0x7FFFFFFFu) + "tEXt" + PngChunk("eXIf", Tiff(true, 6))).orientation);
    // An eXIf chunk cut by the end of the bytes read is read no further than they go.
    EXPECT_EQ(ql::kUpright, ReadPictureHeader(png + PngChunk("eXIf", Tiff(true, 6)).substr(0, 30)).orientation);
}

TEST(PictureHeader, TheNameDoesNotDecideTheFormat) {
    // Only bytes are read: a PNG is a PNG whatever it is called, and "BM" text is a bitmap header.
    EXPECT_EQ(PictureKind::Png, ReadPictureHeader(Png(2, 2)).format);
    // Two bytes are enough to name a bitmap but not to hold its header, so this is damage, whereas
    // the single "B" in the table stays Unknown.
    EXPECT_EQ(PictureProblem::DamagedHeader, ReadPictureHeader("BM").problem);
}

TEST(PictureHeader, SixteenBitPngCountsByItsPixelsAlone) {
    // 8 bytes a pixel once decoded: the pixel limit is set low enough for that.
    EXPECT_EQ(PictureProblem::None, ReadPictureHeader(Png(2048, 2048, 16)).problem);
}

TEST(PictureHeader, GifFirstFrameEndsBeforeTheSecond) {
    const std::string many = Gif(16, 16, 1000);
    const PictureHeader header = ReadPictureHeader(many);
    const std::size_t oneFrame = Gif(16, 16, 1).size() - 1;  // without the trailer
    // The end is an offset one past the frame's terminator: 19 + 23 = 42 here. Cutting two bytes
    // earlier loses the last data byte and the terminator, and 0 then stands for an unknown end.
    EXPECT_EQ(oneFrame, header.gifFirstFrameEnd);
    EXPECT_EQ(PictureProblem::None, header.problem);
    // Cut inside the first frame's data: its end is not known.
    EXPECT_EQ(0u, ReadPictureHeader(many.substr(0, oneFrame - 2)).gifFirstFrameEnd);
}

TEST(PictureHeader, JpegFrameHeaderMayLieFarBehindMetadata) {
    // About 300 KB of ICC profile in APP2 segments before the frame header: found in the whole
    // file, beyond the first kPictureHeadBytes.
    std::string profile;
    // 65533 bytes is the largest payload a segment can declare. Five of them with their markers
    // and lengths make 327685 bytes, so the frame header begins at 327705.
    for (int i = 0; i < 5; ++i) profile += JpegSegment(0xE2, std::string(65533, 'p'));
    const std::string jpeg = JpegWith(profile, 200, 300);
    // An assertion that stops the test, because if the file fitted in the head, the cut below
    // would remove nothing and prove nothing.
    ASSERT_GT(jpeg.size(), ql::kPictureHeadBytes);
    const PictureHeader whole = ReadPictureHeader(jpeg);
    EXPECT_EQ(PictureProblem::None, whole.problem);
    EXPECT_EQ((PixelSize{200, 300}), whole.size.value_or(PixelSize{}));
    // A file read only in part gives the same problem as a broken one, so DamagedHeader from a
    // head alone does not show that the file itself is bad.
    EXPECT_EQ(PictureProblem::DamagedHeader, ReadPictureHeader(jpeg.substr(0, ql::kPictureHeadBytes)).problem);
}

TEST(PictureHeader, GifFirstFrameKnowsItsPlaceOnTheScreen) {
    // A 50 x 50 frame at (25, 0) on a 75 x 50 screen: the screen is the picture's size.
    std::string gif = "GIF89a" + Le16(75) + Le16(50) + Bytes({0, 0, 0}) + Bytes({0x2C}) + Le16(25) + Le16(0) +
                      Le16(50) + Le16(50) + Bytes({0}) + Bytes({2, 2, 0x4C, 0x01, 0}) + Bytes({0x3B});
    const PictureHeader header = ReadPictureHeader(gif);
    EXPECT_EQ(PictureProblem::None, header.problem);
    EXPECT_EQ((PixelSize{75, 50}), header.size.value_or(PixelSize{}));
    EXPECT_EQ((ql::PixelRect{25, 0, 50, 50}), header.gifFirstFrame.value_or(ql::PixelRect{}));
    // A frame filling the screen lies at its corner; a cut descriptor leaves the place unknown.
    EXPECT_EQ((ql::PixelRect{0, 0, 48, 40}), ReadPictureHeader(Gif(48, 40, 1)).gifFirstFrame.value_or(ql::PixelRect{}));
    // With no colour table the descriptor starts at offset 13. Twenty bytes reach through its
    // width but not its height, so no place is given, not even the left and top already read.
    EXPECT_FALSE(ReadPictureHeader(gif.substr(0, 20)).gifFirstFrame.has_value());
}

TEST(PictureHeader, GifFrameLargerThanTheLimitIsTooManyPixels) {
    // The screen has just 100 pixels, so only the frame's own sides can break the limit. Their
    // product, 3600000000, does not fit a signed 32-bit integer.
    std::string gif = "GIF89a" + Le16(10) + Le16(10) + Bytes({0, 0, 0}) + GifFrame(60000, 60000) + Bytes({0x3B});
    EXPECT_EQ(PictureProblem::TooManyPixels, ReadPictureHeader(gif).problem);
}

}  // namespace
