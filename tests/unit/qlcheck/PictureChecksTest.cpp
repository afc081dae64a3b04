// qlcheck's pictures: format and size from the headers, a warning for each kind of picture the
// launcher cannot show, and the launcher's own loading where there is one.

#include <gtest/gtest.h>

#include <set>

#include "CheckFakes.h"
#include "WarningFixtures.h"
#include "tools/qlcheck/report/PictureText.h"
#include "tools/qlcheck/report/TextReport.h"

namespace ql::testing {
namespace {

std::string BigEndian32(std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
}

std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    return "\x89PNG\r\n\x1A\n" + BigEndian32(13) + "IHDR" + BigEndian32(width) + BigEndian32(height) +
           std::string("\x08\x06\0\0\0", 5) + BigEndian32(0);
}

// A GIF of 2 x 2 pixels; whole, or cut inside its first frame.
std::string Gif(bool whole) {
    const std::string gif = std::string("GIF89a\x02\0\x02\0\0\0\0", 13) +
                            std::string("\x2C\0\0\0\0\x02\0\x02\0\0", 10) + std::string("\x02\x02\x4C\x01\0\x3B", 6);
    return whole ? gif : gif.substr(0, gif.size() - 3);
}

class FakeDecoder : public PictureDecoder {
public:
    bool Decodes(std::u16string_view path) override {
        asked.emplace_back(path);
        return refused.count(std::u16string(path)) == 0;
    }
    std::set<std::u16string> refused;
    std::vector<std::u16string> asked;
};

struct Case {
    const char* name;
    std::string bytes;
    const char* code;     // the one warning, or none
    const char* mention;  // a piece of its message
};

TEST(PictureChecks, EachPictureTheLauncherCannotShowHasItsWarning) {
    const Case cases[] = {
        {"bmp", kBitmapStart, nullptr, nullptr},
        {"png", PngHeader(96, 64), nullptr, nullptr},
        {"gif", Gif(true), nullptr, nullptr},
        {"webp", std::string("RIFF\x10\0\0\0WEBPVP8 ", 16), "image-not-bitmap",
         "is a picture in the WebP format, and the launcher shows only BMP"},
        {"svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "image-not-bitmap", "is a picture in the SVG format"},
        {"text", "just text", "image-not-bitmap", "in no picture format the launcher knows"},
        {"png bomb", PngHeader(60000, 60000), "image-too-large",
         "declares 60000 x 60000 pixels, more than the 4194304"},
        {"png cut in its header", PngHeader(96, 64).substr(0, 20), "image-unreadable",
         "the file ends inside its header"},
        {"gif cut in its frame", Gif(false), "image-unreadable", "ends inside its first frame"},
        {"bmp cut in its header", "BM\x36", "image-unreadable", "cannot be read as a BMP picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFiles files;
        files.File(u"pic", c.bytes);
        const auto result = CheckBytes(Block("-b \"pic\"\n"), files);
        const std::vector<Warning>& kept = result->warnings.kept();
        if (c.code == nullptr) {
            EXPECT_TRUE(kept.empty()) << kept.front().message;
            continue;
        }
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_STREQ(kept[0].code, c.code);
        EXPECT_NE(kept[0].message.find(c.mention), std::string::npos) << kept[0].message;
    }
}

TEST(PictureChecks, AFileOverTheLaunchersReadingLimitIsTooLarge) {
    FakeFiles files;
    files.File(u"huge.png", PngHeader(100, 100) + std::string(kMaxPictureFileBytes, '\0'));
    const auto result = CheckBytes(Block("-b \"huge.png\"\n"), files);
    ASSERT_EQ(result->warnings.kept().size(), 1u);
    EXPECT_STREQ(result->warnings.kept()[0].code, "image-too-large");
    EXPECT_NE(result->warnings.kept()[0].message.find("16 MB"), std::string::npos);
}

TEST(PictureChecks, TheReportGivesFormatSizeAndWhetherItWasDecoded) {
    FakeFiles files;
    files.File(u"icon.png", PngHeader(96, 64)).File(u"close.gif", Gif(true)).File(u"bad.png", PngHeader(1, 1));
    const std::string menu = "-x \"close.gif\"\n" + Block("-b \"icon.png\"\n") + Block("-b \"bad.png\"\n");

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

    FakeDecoder decoder;
    decoder.refused = {u"bad.png"};
    const auto decoded = CheckBytes(menu, files, nullptr, &decoder);
    EXPECT_EQ(DescribePicture(*decoded->checks[0].picture), "PNG, 96 x 64 pixels (loaded as the launcher loads it)");
    EXPECT_EQ(DescribePicture(*decoded->checks[1].picture), "PNG, 1 x 1 pixels: not shown (see the warnings)");
    ASSERT_EQ(decoded->warnings.kept().size(), 1u);
    EXPECT_STREQ(decoded->warnings.kept()[0].code, "image-unreadable");
    EXPECT_EQ(decoder.asked, (std::vector<std::u16string>{u"close.gif", u"icon.png", u"bad.png"}));
}

TEST(PictureChecks, PicturesThatCannotBeShownAreNotHandedToTheLoader) {
    FakeFiles files;
    files.File(u"bomb.png", PngHeader(60000, 60000)).File(u"pic.webp", std::string("RIFF\x10\0\0\0WEBPVP8 ", 16));
    FakeDecoder decoder;
    CheckBytes(Block("-b \"bomb.png\"\n") + Block("-b \"pic.webp\"\n") + Block("-b \"gone.png\"\n"), files, nullptr,
               &decoder);
    EXPECT_TRUE(decoder.asked.empty());
}

}  // namespace
}  // namespace ql::testing
