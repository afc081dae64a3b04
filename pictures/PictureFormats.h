#pragma once
// The picture formats the launcher knows, described once: each one's name, the bytes a file of
// it starts with, and whether and how the launcher shows it. Telling a file's format, the
// launcher's choice of decoding (win32/pictures/) and qlcheck's words about pictures all work
// from this table.

#include <array>
#include <cstddef>
#include <string_view>

namespace ql {

enum class PictureKind {
    Unknown,
    Bmp,
    Png,
    Jpeg,
    Gif,
    WebP,
    Ico,
    Svg,
    Tiff,
    Avif,
    Heic,
};

// How the launcher turns a file of the format into the pixels of a control.
enum class DecodedBy {
    NotShown,     // recognised, so that qlcheck can name it, but never shown
    ImageLoader,  // the system's image loader, as a bitmap always was
    GdiPlus,      // GDI+, within the limits of pictures/PictureHeader.h
};

// The bytes a file of a format starts with; '?' stands for any byte (a length field, say).
using Signature = std::string_view;

// How many of a file's first bytes tell its format: no signature is longer.
inline constexpr std::size_t kPictureSignatureBytes = 16;

struct KnownPictureFormat {
    PictureKind kind;
    std::string_view name;  // the format's usual name, as people read it
    DecodedBy decodedBy;
    std::array<Signature, 3> signatures;  // any one of them tells the format; unused ones empty
    std::string_view shownPart;           // what the launcher shows of a file of several pictures
};

// In the order of PictureKind, which is the order the signatures are tried in: the first that
// fits wins (a file can start as an ICO and go on as an AVIF). SVG has none: it is text, told
// by its markup when no signature fits (PictureKindOf).
inline constexpr std::array<KnownPictureFormat, 11> kPictureFormats = {{
    {PictureKind::Unknown, "unknown", DecodedBy::NotShown, {}, {}},
    {PictureKind::Bmp, "BMP", DecodedBy::ImageLoader, {"BM"}, {}},
    {PictureKind::Png, "PNG", DecodedBy::GdiPlus, {"\x89PNG\r\n\x1A\n"}, {}},
    {PictureKind::Jpeg, "JPEG", DecodedBy::GdiPlus, {"\xFF\xD8\xFF"}, {}},
    {PictureKind::Gif, "GIF", DecodedBy::GdiPlus, {"GIF87a", "GIF89a"}, "its first frame"},
    {PictureKind::WebP, "WebP", DecodedBy::NotShown, {"RIFF????WEBP"}, {}},
    {PictureKind::Ico, "ICO", DecodedBy::NotShown, {Signature("\0\0\1\0", 4), Signature("\0\0\2\0", 4)}, {}},
    {PictureKind::Svg, "SVG", DecodedBy::NotShown, {}, {}},
    {PictureKind::Tiff, "TIFF", DecodedBy::NotShown, {Signature("II*\0", 4), Signature("MM\0*", 4)}, {}},
    {PictureKind::Avif, "AVIF", DecodedBy::NotShown, {"????ftypavif", "????ftypavis"}, {}},
    {PictureKind::Heic, "HEIC", DecodedBy::NotShown, {"????ftypheic", "????ftypheix", "????ftypmif1"}, {}},
}};

// The row of a kind, for texts put together when the program is compiled.
constexpr const KnownPictureFormat& KnownFormatFor(PictureKind kind) {
    return kPictureFormats[static_cast<std::size_t>(kind)];
}

// At run time the table is read through these alone, defined beside it, so that an exe holds
// it and its names once rather than once for each file that asks.

// The format a file's first bytes tell, never its name; Unknown when none of the table's.
PictureKind PictureKindOf(std::string_view head);

DecodedBy DecoderOf(PictureKind kind);

// Whether the launcher shows pictures of this format at all.
bool LauncherShowsFormat(PictureKind kind);

// The format's usual name ("PNG", "WebP", ...), "unknown" for Unknown.
std::string_view PictureKindName(PictureKind kind);

}  // namespace ql
