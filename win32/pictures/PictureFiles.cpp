#include "win32/pictures/PictureFiles.h"

#include <optional>
#include <vector>

#include <cstddef>

#include "pictures/PicturePixels.h"
#include "win32/framework/Handle.h"
#include "win32/pictures/PictureDecoding.h"

namespace ql::win32 {

namespace {

HBITMAP LoadBitmapFile(const wchar_t* path, PixelSize size, bool monochrome) {
    const UINT flags = LR_LOADFROMFILE | (monochrome ? LR_MONOCHROME : 0);
    return static_cast<HBITMAP>(LoadImageW(nullptr, path, IMAGE_BITMAP, size.width, size.height, flags));
}

// A bottom-up 24-bit DIB section, the layout of a .bmp file's pixels.
class DibSection {
public:
    DibSection(UINT width, UINT height) {
        info_.biSize = sizeof info_;
        info_.biWidth = static_cast<LONG>(width);
        info_.biHeight = static_cast<LONG>(height);
        info_.biPlanes = 1;
        info_.biBitCount = 24;
        info_.biCompression = BI_RGB;
        bitmap_.Reset(
            CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info_), DIB_RGB_COLORS, &bits_, nullptr, 0));
    }

    HBITMAP bitmap() const { return bitmap_.get(); }
    // Row y counted from the top.
    BYTE* Row(UINT y) const {
        const std::size_t rowBytes = (static_cast<std::size_t>(info_.biWidth) * 3 + 3) & ~std::size_t{3};
        return static_cast<BYTE*>(bits_) + rowBytes * (static_cast<std::size_t>(info_.biHeight) - 1 - y);
    }

private:
    BITMAPINFOHEADER info_{};
    void* bits_ = nullptr;
    CBitmap bitmap_;
};

// The picture laid over the backdrop and scaled to size; null when no bitmap can be made.
HBITMAP ScaledOver(const DecodedPicture& picture, Rgb backdrop, PixelSize size) {
    const DibSection dib(picture.width, picture.height);
    if (dib.bitmap() == nullptr) return nullptr;
    const BYTE* from = picture.pixels.data();
    for (UINT y = 0; y < picture.height; ++y) {
        BYTE* to = dib.Row(y);
        for (UINT x = 0; x < picture.width; ++x, from += 4, to += 3) {
            const Rgb colour = CompositeOver(Rgb{from[2], from[1], from[0]}, from[3], backdrop);
            to[0] = colour.blue, to[1] = colour.green, to[2] = colour.red;
        }
    }
    GdiFlush();
    // The system's own bitmap scaling, which stretches as its image loader stretches a bitmap
    // file: into a screen-compatible bitmap of exactly size.
    return static_cast<HBITMAP>(CopyImage(dib.bitmap(), IMAGE_BITMAP, size.width, size.height, 0));
}

// The black and white bitmap of the scaled colour one, by the rule of pictures/PicturePixels.h.
HBITMAP ToMonochrome(CBitmap colour, PixelSize size) {
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof request.bmiHeader;
    request.bmiHeader.biWidth = size.width;
    request.bmiHeader.biHeight = -size.height;  // top row first
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    std::vector<BYTE> pixels(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4);
    const int rows = GetDIBits(CScreenDc(GetDC(nullptr)).get(), colour.get(), 0, static_cast<UINT>(size.height),
                               pixels.data(), &request, DIB_RGB_COLORS);
    if (rows != size.height) return nullptr;
    const std::vector<std::uint8_t> bits = MonochromeRows({size.width, size.height, pixels.data()});
    return CreateBitmap(size.width, size.height, 1, 1, bits.data());
}

}  // namespace

HBITMAP LoadPictureFile(const wchar_t* path, PixelSize size, bool monochrome, Rgb backdrop,
                        std::optional<PictureDecoding>&& decoding) {
    if (!decoding) decoding = DecodePictureFile(path);
    // Everything GDI+ does not decode goes to the image loader, as it always did.
    if (!decoding->decoded) return LoadBitmapFile(path, size, monochrome);
    if (!decoding->picture || size.width <= 0 || size.height <= 0) return nullptr;
    const HBITMAP colour = ScaledOver(*decoding->picture, backdrop, size);
    if (colour == nullptr || !monochrome) return colour;
    return ToMonochrome(CBitmap(colour), size);
}

}  // namespace ql::win32
