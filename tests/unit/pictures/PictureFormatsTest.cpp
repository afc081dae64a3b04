#include "pictures/PictureFormats.h"

#include <gtest/gtest.h>

#include <string>

#include "pictures/PictureHeader.h"

namespace {

using ql::DecodedBy;
using ql::KnownFormatFor;
using ql::kPictureFormats;
using ql::PictureKind;
using ql::PictureKindOf;
using ql::PictureProblem;

// The signature as a file holds it: '?' stands for any byte, here one that is none of the
// table's own.
std::string FileStartingAs(ql::Signature signature) {
    std::string bytes(signature);
    for (char& byte : bytes) {
        if (byte == '?') byte = '\x7F';
    }
    return bytes;
}

TEST(PictureFormats, EverySignatureTellsItsOwnFormatAndNoEarlierOne) {
    for (const ql::KnownPictureFormat& format : kPictureFormats) {
        for (const ql::Signature signature : format.signatures) {
            if (signature.empty()) continue;
            EXPECT_EQ(format.kind, PictureKindOf(FileStartingAs(signature) + "rest of the file")) << format.name;
        }
    }
}

TEST(PictureFormats, HowAFileStartTellsItsFormat) {
    const struct {
        const char* what;
        std::string head;
        PictureKind kind;
    } cases[] = {
        // '?' in a signature fits any byte, '?' itself among them.
        {"webp of any size", std::string("RIFF\x01\x00?\xFFWEBPVP8L", 16), PictureKind::WebP},
        {"riff of another kind", std::string("RIFF\x10\0\0\0WAVEfmt ", 16), PictureKind::Unknown},
        {"heic by a second brand", std::string("\0\0\0\x18", 4) + "ftypmif1", PictureKind::Heic},
        {"iso media of another brand", std::string("\0\0\0\x18", 4) + "ftypisom", PictureKind::Unknown},
        // The first signature that fits wins: an ICO's start that reads on as an AVIF's.
        {"ico before avif", std::string("\0\0\1\0ftypavif", 12), PictureKind::Ico},
        {"bmp before heic", std::string("BM\0\0ftypheic", 12), PictureKind::Bmp},
        // A file shorter than a signature is not of its format.
        {"gif cut in its signature", "GIF89", PictureKind::Unknown},
        {"avif cut in its brand", std::string("\0\0\0\x18", 4) + "ftypav", PictureKind::Unknown},
        // Markup is SVG only where no signature fits, and only with an svg element.
        {"svg behind blanks", " \r\n<svg viewBox=\"0 0 1 1\"/>", PictureKind::Svg},
        {"other markup", "<html><body></body></html>", PictureKind::Unknown},
        {"svg named in plain text", "a text about <svg> drawings", PictureKind::Unknown},
        {"nothing", "", PictureKind::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(c.kind, PictureKindOf(c.head)) << c.what;
}

// A format the launcher shows has a header reader: its bare signature is a damaged header of
// that format, where a format that is only recognised is merely not shown.
TEST(PictureFormats, ABareSignatureIsADamagedHeaderOnlyOfAShownFormat) {
    for (const ql::KnownPictureFormat& format : kPictureFormats) {
        if (format.signatures[0].empty()) continue;
        const ql::PictureHeader header = ql::ReadPictureHeader(FileStartingAs(format.signatures[0]));
        EXPECT_EQ(format.kind, header.format) << format.name;
        const PictureProblem expected =
            format.decodedBy == DecodedBy::NotShown ? PictureProblem::NotShown : PictureProblem::DamagedHeader;
        EXPECT_EQ(expected, header.problem) << format.name;
    }
}

TEST(PictureFormats, WhatTheLauncherShowsAndHow) {
    EXPECT_EQ(DecodedBy::ImageLoader, KnownFormatFor(PictureKind::Bmp).decodedBy);
    for (PictureKind decoded : {PictureKind::Png, PictureKind::Jpeg, PictureKind::Gif})
        EXPECT_EQ(DecodedBy::GdiPlus, KnownFormatFor(decoded).decodedBy) << ql::PictureKindName(decoded);
    for (PictureKind other : {PictureKind::Unknown, PictureKind::WebP, PictureKind::Ico, PictureKind::Svg,
                              PictureKind::Tiff, PictureKind::Avif, PictureKind::Heic})
        EXPECT_FALSE(ql::LauncherShowsFormat(other)) << ql::PictureKindName(other);
    EXPECT_EQ("WebP", ql::PictureKindName(PictureKind::WebP));
    EXPECT_EQ("unknown", ql::PictureKindName(PictureKind::Unknown));
}

}  // namespace
