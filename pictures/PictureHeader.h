#pragma once
// What a picture file's header declares, and whether the launcher may decode it: the format
// (pictures/PictureFormats.h), the pixel size, and the limits that keep a hostile file (a
// decompression bomb, a thousand-frame GIF) from costing more than a picture the launcher can use.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "pictures/PictureFormats.h"
#include "seams/LauncherControls.h"

namespace ql {

// The most pixels a picture may declare (width x height, also for a GIF's first frame): 2048 x
// 2048, or a 16:9 picture of 2730 x 1536; ample for a button or the 1024 x 78 banner. Decoding
// one at the limit holds start-up about half a second (Wine on a 2-core PC) and needs at most
// 4 MP x 16 bytes at once (GDI+'s decoded form at up to 8 bytes a pixel for 16 bits a channel,
// the 4-byte copy it hands out and the launcher's 4-byte copy of that, later made a 3-byte
// bitmap) plus the file: under 80 MB. The pictures decoded ahead while the window is made hold
// at most 4 MP x 4 bytes (16 MB) more between them.
constexpr std::uint64_t kMaxPicturePixels = 2048ull * 2048ull;
// The largest picture file that is read into memory to be decoded.
constexpr std::uint64_t kMaxPictureFileBytes = 16ull * 1024 * 1024;
// How much of the start of a file the header reading needs at most (a JPEG's size may stand
// behind metadata segments of up to 64 KB each; a few of those are allowed).
constexpr std::size_t kPictureHeadBytes = 256 * 1024;

enum class PictureProblem {
    None,
    NotShown,       // no format the launcher shows (or not recognised at all)
    DamagedHeader,  // the header ends early or holds values no picture has
    TooManyPixels,  // more than kMaxPicturePixels
};

// A rectangle of pixels inside a picture, from its top left corner.
struct PixelRect {
    int left;
    int top;
    int width;
    int height;
    friend bool operator==(PixelRect a, PixelRect b) {
        return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
    }
};

// How the stored pixels are turned to stand upright (EXIF's orientation tag, 1 to 8): 1 as
// stored, 2 mirrored, 3 turned half round, 4 flipped, 5 to 8 the same with rows and columns
// exchanged (so a stored W x H picture stands H x W).
constexpr int kUpright = 1;

struct PictureHeader {
    PictureKind format = PictureKind::Unknown;
    std::optional<PixelSize> size;  // as the header declares it, when it could be read
    // GIF only: where the first frame lies on the logical screen that size declares.
    std::optional<PixelRect> gifFirstFrame;
    // JPEG (EXIF in APP1) and PNG (eXIf): how the stored pixels are turned upright.
    int orientation = kUpright;
    // GIF only: the bytes up to the end of the first frame's image data; the decoder gets
    // these and a trailer byte, so that it never walks the other frames.
    std::size_t gifFirstFrameEnd = 0;
    PictureProblem problem = PictureProblem::NotShown;
    std::string_view damage;  // DamagedHeader: what is wrong, in a few words
};

// Reads the header from the first bytes of a file (kPictureHeadBytes of them, or the whole file).
// A GIF's first frame may end beyond them: gifFirstFrameEnd then stays 0.
PictureHeader ReadPictureHeader(std::string_view head);

// Whether turning by this orientation exchanges rows and columns (5 to 8), so that a stored W x H
// picture stands H x W.
constexpr bool ExchangesRowsAndColumns(int orientation) { return orientation >= 5 && orientation <= 8; }

// The size a stored picture stands in once turned upright by its orientation.
PixelSize UprightSize(PixelSize stored, int orientation);

}  // namespace ql
