#pragma once
// The files of the formats GDI+ decodes (pictures/PictureFormats.h) decoded into plain pixels,
// within the limits of pictures/PictureHeader.h; what the image loader reads (a bitmap, or a file
// of no format known here) is left to it.

#include <windows.h>

#include <optional>
#include <vector>

namespace ql::win32 {

// Straight (not premultiplied) 32-bit pixels, top row first, blue, green, red, alpha in memory.
struct DecodedPicture {
    UINT width = 0;
    UINT height = 0;
    std::vector<BYTE> pixels;
};

struct PictureDecoding {
    bool decoded = false;                   // GDI+'s by the file's first bytes, not the image loader's
    std::optional<DecodedPicture> picture;  // none: damaged, too large, or GDI+ missing
};

// Whether the file's first bytes name a format that GDI+ decodes.
bool IsDecodedPictureFile(const wchar_t* path);

PictureDecoding DecodePictureFile(const wchar_t* path);

}  // namespace ql::win32
