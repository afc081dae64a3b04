// qlcheck's pictures: format and size from the headers, a warning for each kind of picture the
// launcher cannot show, and the launcher's own loading where there is one.

#include <gtest/gtest.h>

#include <set>

#include "CheckFakes.h"
#include "WarningFixtures.h"
#include "tools/qlcheck/Qlcheck.h"
#include "tools/qlcheck/report/PictureText.h"
#include "tools/qlcheck/report/TextReport.h"

namespace ql::testing {
namespace {

// The casts keep the low eight bits of each shift, highest byte first: 96 gives 00 00 00 60. The
// braces pick the initializer-list constructor, so the string has four characters even when some
// are zero.
std::string BigEndian32(std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
}

std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    // Ends after the IHDR chunk, 33 bytes in all, with the checksum left at 0 and no image data
    // behind it. The five bytes after the height include zeros, so they need an explicit length;
    // without it the literal would stop at the first zero.
    return "\x89PNG\r\n\x1A\n" + BigEndian32(13) + "IHDR" + BigEndian32(width) + BigEndian32(height) +
           std::string("\x08\x06\0\0\0", 5) + BigEndian32(0);
}

// A GIF of 2 x 2 pixels; whole, or cut inside its first frame.
std::string Gif(bool whole) {
    // The image data is one sub-block that announces 2 bytes, 4C 01, followed by the terminator 00
    // and the trailer 3B. Cutting 3 of the 29 bytes leaves 4C alone, one byte short of what the
    // sub-block announces.
    const std::string gif = std::string("GIF89a\x02\0\x02\0\0\0\0", 13) +
                            std::string("\x2C\0\0\0\0\x02\0\x02\0\0", 10) + std::string("\x02\x02\x4C\x01\0\x3B", 6);
    return whole ? gif : gif.substr(0, gif.size() - 3);
}

std::string LittleEndian16(std::uint32_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; }
// LittleEndian16 drops everything above the low 16 bits, so v needs no mask: 0x80000000 gives 00
// 00, then 00 80.
std::string LittleEndian32(std::uint32_t v) { return LittleEndian16(v) + LittleEndian16(v >> 16); }
std::string BigEndian16(std::uint32_t v) { return std::string{static_cast<char>(v >> 8), static_cast<char>(v)}; }

// A GIF whose screen is screenWidth x screenHeight and whose one frame lies at (left, top).
std::string GifWithFrame(std::uint32_t screenWidth, std::uint32_t screenHeight, std::uint32_t left, std::uint32_t top,
                         std::uint32_t width, std::uint32_t height) {
    // The sizes are mere declarations: the image data is the same as in Gif, whatever width and
    // height say. So 29 bytes can claim a frame of 65535 x 65535 pixels.
    return "GIF89a" + LittleEndian16(screenWidth) + LittleEndian16(screenHeight) + std::string(3, '\0') + "\x2C" +
           LittleEndian16(left) + LittleEndian16(top) + LittleEndian16(width) + LittleEndian16(height) +
           std::string("\0\x02\x02\x4C\x01\0\x3B", 7);
}

std::string JpegSegment(char marker, const std::string& payload) {
    // A JPEG segment's length counts its own two bytes but not the marker, so a payload of 14
    // bytes is written as 00 10. A payload over 65533 bytes would not fit the field, and
    // BigEndian16 would silently drop the upper bits.
    return std::string("\xFF") + marker + BigEndian16(static_cast<std::uint32_t>(payload.size() + 2)) + payload;
}

// A JPEG with these bytes between its APP0 segment and its frame header (no image data).
std::string Jpeg(std::uint32_t width, std::uint32_t height, const std::string& beforeFrame = "") {
    // The frame header stores the height before the width, unlike the parameters here. The closing
    // FF DA starts the image data, which is where a search for the frame header has to give up.
    return "\xFF\xD8" + JpegSegment('\xE0', "JFIF" + std::string(10, '\0')) + beforeFrame +
           JpegSegment('\xC0', "\x08" + BigEndian16(height) + BigEndian16(width) + std::string("\x03", 1) +
                                   std::string(9, '\0')) +
           "\xFF\xDA";
}

// An APP1 EXIF segment whose TIFF structure (little-endian) holds one orientation entry.
std::string ExifOrientation(std::uint32_t orientation) {
    // The offset 8 counts from the "II" that begins the TIFF structure, not from "Exif", and leads
    // to the directory right behind it. The entry is tag 0x0112 of type 3, a 16-bit value; in
    // little-endian order it fills the first half of the four-byte value field, so LittleEndian32
    // writes it correctly.
    return JpegSegment('\xE1', std::string("Exif\0\0II*\0", 10) + LittleEndian32(8) + LittleEndian16(1) +
                                   LittleEndian16(0x0112) + LittleEndian16(3) + LittleEndian32(1) +
                                   LittleEndian32(orientation) + LittleEndian32(0));
}

// About 300 KB of ICC profile in APP2 segments: a frame header behind them lies beyond the
// first kPictureHeadBytes of the file.
std::string LargeProfile() {
    std::string profile;
    // 65533 is the largest payload a segment can hold, as 65533 + 2 is 65535. With marker and
    // length each segment takes 65537 bytes, 327685 for the five.
    for (int i = 0; i < 5; ++i) profile += JpegSegment('\xE2', std::string(65533, 'p'));
    return profile;
}

std::string Bitmap(std::uint32_t infoSize, std::uint32_t width, std::uint32_t height) {
    // The result is 54 bytes long whatever infoSize says: 14 of file header and 40 of info header,
    // with all fields after the height zero. An odd infoSize therefore changes the declaration,
    // not the file's length.
    return "BM" + std::string(12, '\0') + LittleEndian32(infoSize) + LittleEndian32(width) + LittleEndian32(height) +
           std::string(28, '\0');
}

// Stands in for the launcher's loading without decoding anything: it refuses the paths in refused
// and accepts all others. Tests fill refused before the check and read asked after it.
class FakePictureDecoder : public PictureDecoder {
public:
    bool Decodes(std::u16string_view path) override {
        // Recorded before the answer, so refused paths appear in asked too, in the order of the
        // calls.
        asked.emplace_back(path);
        return refused.count(std::u16string(path)) == 0;
    }
    std::set<std::u16string> refused;
    std::vector<std::u16string> asked;
};

// A null code means that the picture must cause no warning at all; mention is then not read.
struct Case {
    const char* name;
    std::string bytes;
    const char* code;     // the one warning, or none
    const char* mention;  // a piece of its message
};

TEST(PictureChecks, EachPictureTheLauncherCannotShowHasItsWarning) {
    // The limit of 4194304 pixels applies to a GIF's screen and to its first frame alike, so there
    // is a case for each. The PNG cut at 20 bytes still has its width but not its height. The BMP
    // height 0x80000000 is -2147483648 as a signed number, and its positive counterpart does not
    // fit 32 bits.
    const Case cases[] = {
        {"bmp", kBitmapStart, nullptr, nullptr},
        {"png", PngHeader(96, 64), nullptr, nullptr},
        {"gif", Gif(true), nullptr, nullptr},
        {"webp", std::string("RIFF\x10\0\0\0WEBPVP8 ", 16), "image-not-bitmap",
         "is a picture in the WebP format, and the launcher shows only BMP, PNG, JPEG or GIF (its first frame), so "
         "nothing "
         "is shown"},
        {"svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "image-not-bitmap", "is a picture in the SVG format"},
        {"text", "just text", "image-not-bitmap", "in no picture format the launcher knows"},
        {"png bomb", PngHeader(60000, 60000), "image-too-large",
         "declares 60000 x 60000 pixels, more than the 4194304"},
        {"png cut in its header", PngHeader(96, 64).substr(0, 20), "image-unreadable",
         "the file ends inside its header"},
        {"gif cut in its frame", Gif(false), "image-unreadable", "ends inside its first frame"},
        {"bmp cut in its header", "BM\x36", "image-unreadable", "cannot be read as a BMP picture"},
        {"gif frame off the screen's corner", GifWithFrame(75, 50, 25, 0, 50, 50), nullptr, nullptr},
        {"jpeg with stray bytes before a marker", Jpeg(40, 30, "junk"), nullptr, nullptr},
        {"jpeg frame header behind 300 KB of profile", Jpeg(40, 30, LargeProfile()), nullptr, nullptr},
        {"jpeg that holds no frame header", "\xFF\xD8" + LargeProfile() + "\xFF\xDA", "image-unreadable",
         "(no frame header before the image data or within the bytes read), so nothing is shown"},
        {"gif bomb in its first frame", GifWithFrame(32, 32, 0, 0, 65535, 65535), "image-too-large",
         "\"pic\" is a GIF whose first frame declares 65535 x 65535 pixels, more than the 4194304 pixels the "
         "launcher decodes"},
        {"gif bomb in its screen", GifWithFrame(65535, 65535, 0, 0, 1, 1), "image-too-large",
         "\"pic\" declares 65535 x 65535 pixels, more than"},
        {"bmp of the most negative height", Bitmap(40, 10, 0x80000000u), "image-unreadable",
         "(its header declares a height of -2147483648, which no bitmap can have)"},
        {"bmp of an impossible header size", Bitmap(0xFFFFFFFFu, 10, 10), "image-unreadable",
         "(its header has an unknown size)"},
        {"png with a side beyond PNG's", PngHeader(0x80000000u, 0x80000000u), "image-unreadable",
         "(its header declares a side longer than the 2147483647 pixels PNG allows)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeCheckFileSystem files;
        // The name has no extension, so the format can come from the bytes alone.
        files.File(u"pic", c.bytes);
        const auto result = CheckBytes(Block("-b \"pic\"\n"), files);
        const std::vector<Warning>& kept = result->warnings.kept();
        if (c.code == nullptr) {
            // gtest evaluates the streamed part only when the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(kept.empty()) << kept.front().message;
            continue;
        }
        // Guards the kept[0] below. A failure here leaves the whole test, so the cases after it do
        // not run.
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_STREQ(kept[0].code, c.code);
        EXPECT_NE(kept[0].message.find(c.mention), std::string::npos) << kept[0].message;
    }
}

TEST(PictureChecks, AFileOverTheLaunchersReadingLimitIsTooLarge) {
    FakeCheckFileSystem files;
    // The 33 bytes of the header push the file just over the limit, while 100 x 100 pixels are far
    // below the pixel limit: the warning can come from the file's size alone.
    files.File(u"huge.png", PngHeader(100, 100) + std::string(kMaxPictureFileBytes, '\0'));
    const auto result = CheckBytes(Block("-b \"huge.png\"\n"), files);
    ASSERT_EQ(result->warnings.kept().size(), 1u);
    EXPECT_STREQ(result->warnings.kept()[0].code, "image-too-large");
    EXPECT_NE(result->warnings.kept()[0].message.find("16 MB"), std::string::npos);
}

TEST(PictureChecks, AFileOverTheLaunchersReadingLimitIsTooLargeWhateverItsStartHolds) {
    // The launcher never reads it, so its frame header behind the first bytes is not missed.
    FakeCheckFileSystem files;
    // A JPEG whose frame header is not found would be image-unreadable. Expecting one warning,
    // image-too-large, shows that the file's size decides first.
    files.File(u"huge.jpg", Jpeg(100, 100, LargeProfile()) + std::string(kMaxPictureFileBytes, '\0'));
    const auto result = CheckBytes(Block("-b \"huge.jpg\"\n"), files);
    ASSERT_EQ(result->warnings.kept().size(), 1u);
    EXPECT_STREQ(result->warnings.kept()[0].code, "image-too-large");
}

// Hands out the bytes of every file but one, for which memory runs out.
class FakeOutOfMemoryCheckFileSystem : public FakeCheckFileSystem {
public:
    std::string ReadStart(std::u16string_view path, std::size_t count) override {
        if (path == u"big.png") throw std::bad_alloc();
        return FakeCheckFileSystem::ReadStart(path, count);
    }
};

TEST(PictureChecks, RunningOutOfMemoryOnAPictureIsItsWarningAndTheCheckGoesOn) {
    FakeOutOfMemoryCheckFileSystem files;
    // big.png is added like any other file, so that it exists and fails when it is read, not as a
    // missing file.
    files.File(u"big.png", PngHeader(10, 10)).File(u"small.png", PngHeader(20, 10));
    const auto result = CheckBytes(Block("-b \"big.png\"\n") + Block("-b \"small.png\"\n"), files);
    ASSERT_EQ(result->warnings.kept().size(), 1u);
    EXPECT_STREQ(result->warnings.kept()[0].code, "image-unreadable");
    EXPECT_EQ(result->warnings.kept()[0].message,
              "the button image of entry 1 \"big.png\" could not be checked: qlcheck ran out of memory reading it");
    // The entry keeps a picture record even though nothing was read, and the report's wording
    // depends on it.
    EXPECT_EQ(DescribePicture(*result->checks[0].picture), "not read (see the warnings)");
    EXPECT_EQ(result->checks[1].picture->size, (PixelSize{20, 10}));
}

TEST(PictureChecks, ATurnedPictureIsReportedAsItIsShown) {
    FakeCheckFileSystem files;
    // Orientation 6 is a quarter turn, so 300 x 200 is shown as 200 x 300. Orientation 2 mirrors
    // the picture and leaves its sides as they are.
    files.File(u"turned.jpg", Jpeg(300, 200, ExifOrientation(6)))
        .File(u"mirrored.jpg", Jpeg(300, 200, ExifOrientation(2)))
        .File(u"plain.jpg", Jpeg(300, 200));
    const std::string menu =
        Block("-b \"turned.jpg\"\n") + Block("-b \"mirrored.jpg\"\n") + Block("-b \"plain.jpg\"\n");
    const auto result = CheckBytes(menu, files);
    EXPECT_TRUE(result->warnings.kept().empty());
    EXPECT_EQ(DescribePicture(*result->checks[0].picture),
              "JPEG, 200 x 300 pixels, turned upright by its EXIF orientation 6 (read from its header; qlcheck did not "
              "decode it)");
    EXPECT_EQ(DescribePicture(*result->checks[1].picture),
              "JPEG, 300 x 200 pixels, turned upright by its EXIF orientation 2 (read from its header; qlcheck did not "
              "decode it)");
    EXPECT_EQ(DescribePicture(*result->checks[2].picture),
              "JPEG, 300 x 200 pixels (read from its header; qlcheck did not decode it)");

    // The JSON report has the size as shown and the orientation where it is not upright.
    FakeConfigFiles api;
    api.AddFile(u"menu.txt", menu);
    // The lambda holds api by reference, so api must live until RunQlcheck has returned.
    QlcheckSystem system{[&](std::u16string_view path) { return api.OpenForReading(path); }, files, nullptr};
    std::string out;
    std::string error;
    RunQlcheck({u"--json", u"menu.txt"}, system, out, error);
    EXPECT_NE(out.find("\"path\":\"turned.jpg\",\"format\":\"JPEG\",\"width\":200,\"height\":300,\"orientation\":6,"
                       "\"decoding\""),
              std::string::npos)
        << out;
    // "decoding" directly after the height proves that an upright picture gets no "orientation"
    // key.
    EXPECT_NE(out.find("\"path\":\"plain.jpg\",\"format\":\"JPEG\",\"width\":300,\"height\":200,\"decoding\""),
              std::string::npos)
        << out;
}

TEST(PictureChecks, ThePixelLimitCountsPixelsWhicheverWayThePictureIsTurned) {
    FakeCheckFileSystem files;
    // 1024 x 4096 is exactly 4194304 pixels and still allowed; one more row makes 4195328 and is
    // too many.
    files.File(u"tall.jpg", Jpeg(1024, 4096, ExifOrientation(8)))
        .File(u"over.jpg", Jpeg(1024, 4097, ExifOrientation(8)));
    const auto result = CheckBytes(Block("-b \"tall.jpg\"\n") + Block("-b \"over.jpg\"\n"), files);
    ASSERT_EQ(result->warnings.kept().size(), 1u);
    // The warning quotes the size as the header declares it, whereas size in the check result has
    // the sides swapped, as the picture is shown.
    EXPECT_NE(result->warnings.kept()[0].message.find("\"over.jpg\" declares 1024 x 4097 pixels"), std::string::npos)
        << result->warnings.kept()[0].message;
    EXPECT_EQ(result->checks[0].picture->size, (PixelSize{4096, 1024}));
}

TEST(PictureChecks, TheReportGivesFormatSizeAndWhetherItWasDecoded) {
    FakeCheckFileSystem files;
    files.File(u"icon.png", PngHeader(96, 64)).File(u"close.gif", Gif(true)).File(u"bad.png", PngHeader(1, 1));
    // The close picture is set outside the blocks, so it is found under windowPictures and not
    // among the checks of the entries.
    const std::string menu = "-x \"close.gif\"\n" + Block("-b \"icon.png\"\n") + Block("-b \"bad.png\"\n");

    // Without a decoder the check stops at the headers, and the descriptions must say so.
    const auto headersOnly = CheckBytes(menu, files);
    ASSERT_TRUE(headersOnly->checks[0].picture);
    const PictureCheck& icon = *headersOnly->checks[0].picture;
    EXPECT_EQ(icon.format, PictureKind::Png);
    EXPECT_EQ(icon.size, (PixelSize{96, 64}));
    EXPECT_EQ(DescribePicture(icon), "PNG, 96 x 64 pixels (read from its header; qlcheck did not decode it)");
    ASSERT_TRUE(headersOnly->windowPictures.close);
    EXPECT_EQ(headersOnly->windowPictures.close->format, PictureKind::Gif);
    const std::string text = WriteTextReport(*headersOnly, false);
    EXPECT_NE(text.find("Pictures\n  Close  \"close.gif\": GIF, 2 x 2 pixels"), std::string::npos) << text;
    EXPECT_NE(text.find("  1      \"icon.png\": PNG, 96 x 64 pixels"), std::string::npos) << text;

    FakePictureDecoder decoder;
    // The header of bad.png declares a harmless 1 x 1 pixels, so its warning comes from the
    // decoder's refusal.
    decoder.refused = {u"bad.png"};
    const auto decoded = CheckBytes(menu, files, nullptr, &decoder);
    EXPECT_EQ(DescribePicture(*decoded->checks[0].picture), "PNG, 96 x 64 pixels (loaded as the launcher loads it)");
    EXPECT_EQ(DescribePicture(*decoded->checks[1].picture), "PNG, 1 x 1 pixels: not shown (see the warnings)");
    ASSERT_EQ(decoded->warnings.kept().size(), 1u);
    EXPECT_STREQ(decoded->warnings.kept()[0].code, "image-unreadable");
    // The window's picture is loaded first, then those of the entries in menu order, each once.
    EXPECT_EQ(decoder.asked, (std::vector<std::u16string>{u"close.gif", u"icon.png", u"bad.png"}));
}

TEST(PictureChecks, PicturesThatCannotBeShownAreNotHandedToTheLoader) {
    FakeCheckFileSystem files;
    // Each picture drops out for a different reason: too many pixels, a format the launcher does
    // not show, and, for gone.png, a file that was not added here.
    files.File(u"bomb.png", PngHeader(60000, 60000)).File(u"pic.webp", std::string("RIFF\x10\0\0\0WEBPVP8 ", 16));
    FakePictureDecoder decoder;
    CheckBytes(Block("-b \"bomb.png\"\n") + Block("-b \"pic.webp\"\n") + Block("-b \"gone.png\"\n"), files, nullptr,
               &decoder);
    EXPECT_TRUE(decoder.asked.empty());
}

}  // namespace
}  // namespace ql::testing
