#include "win32/platform/PictureFiles.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <cstddef>

#include "ui/PictureHeader.h"
#include "ui/PicturePixels.h"
#include "win32/platform/GdiPlus.h"

namespace ql::win32 {

namespace {

// Enough of the start of a file to tell its format.
constexpr DWORD kSignatureBytes = 16;

HBITMAP LoadBitmapFile(const wchar_t* path, PixelSize size, bool monochrome) {
    const UINT flags = LR_LOADFROMFILE | (monochrome ? LR_MONOCHROME : 0);
    return static_cast<HBITMAP>(LoadImageW(nullptr, path, IMAGE_BITMAP, size.width, size.height, flags));
}

class FileHandle {
public:
    explicit FileHandle(const wchar_t* path)
        : handle_(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr)) {}
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // A regular file: a pipe or device could keep a read waiting.
    bool IsDiskFile() const { return handle_ != INVALID_HANDLE_VALUE && GetFileType(handle_) == FILE_TYPE_DISK; }
    bool ReadExactly(void* into, DWORD count) {
        DWORD read = 0;
        return ReadFile(handle_, into, count, &read, nullptr) && read == count;
    }
    ULONGLONG Size() const {
        LARGE_INTEGER size;
        return GetFileSizeEx(handle_, &size) ? static_cast<ULONGLONG>(size.QuadPart) : ~0ull;
    }

private:
    HANDLE handle_;
};

bool IsDecodedFormat(PictureKind format) { return LauncherShowsFormat(format) && format != PictureKind::Bmp; }

// The file's bytes as a stream GDI+ reads, cut for a GIF behind its first frame; null when the
// header says the picture is damaged or too large.
IStream* OpenPictureStream(FileHandle& file, std::string_view signature, ULONGLONG fileSize) {
    const auto size = static_cast<DWORD>(fileSize);
    // One byte more for the trailer that ends a GIF after its first frame.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size + 1);
    if (memory == nullptr) return nullptr;
    auto* bytes = static_cast<char*>(GlobalLock(memory));
    std::copy(signature.begin(), signature.end(), bytes);
    const auto rest = static_cast<DWORD>(size - signature.size());
    const bool read = file.ReadExactly(bytes + signature.size(), rest);
    const PictureHeader header = ReadPictureHeader(std::string_view(bytes, size));
    ULONGLONG streamSize = size;
    bool usable = read && header.problem == PictureProblem::None;
    if (usable && header.format == PictureKind::Gif) {
        usable = header.gifFirstFrameEnd != 0;
        bytes[header.gifFirstFrameEnd] = 0x3B;
        streamSize = header.gifFirstFrameEnd + 1;
    }
    GlobalUnlock(memory);
    IStream* stream = nullptr;
    if (!usable || CreateStreamOnHGlobal(memory, TRUE, &stream) != S_OK) {
        GlobalFree(memory);
        return nullptr;
    }
    ULARGE_INTEGER length;
    length.QuadPart = streamSize;  // the memory block may be larger than asked for
    stream->SetSize(length);
    return stream;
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
        bitmap_ =
            CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info_), DIB_RGB_COLORS, &bits_, nullptr, 0);
    }
    ~DibSection() {
        if (bitmap_ != nullptr) DeleteObject(bitmap_);
    }
    DibSection(const DibSection&) = delete;
    DibSection& operator=(const DibSection&) = delete;

    HBITMAP bitmap() const { return bitmap_; }
    // Row y counted from the top.
    BYTE* Row(UINT y) const {
        const std::size_t rowBytes = (static_cast<std::size_t>(info_.biWidth) * 3 + 3) & ~std::size_t{3};
        return static_cast<BYTE*>(bits_) + rowBytes * (static_cast<std::size_t>(info_.biHeight) - 1 - y);
    }

private:
    BITMAPINFOHEADER info_{};
    void* bits_ = nullptr;
    HBITMAP bitmap_ = nullptr;
};

// Decodes the stream, lays its pixels over the backdrop and scales them to size; null when
// GDI+ cannot decode it or it is larger than its header said.
HBITMAP DecodeScaled(IStream* stream, Rgb backdrop, PixelSize size) {
    GdiPlus* gdi = GdiPlus::Get();
    GdiPlus::Bitmap* picture = nullptr;
    if (gdi == nullptr || gdi->CreateBitmapFromStream(stream, &picture) != GdiPlus::kOk) return nullptr;
    UINT width = 0, height = 0;
    gdi->GetImageWidth(picture, &width);
    gdi->GetImageHeight(picture, &height);
    GdiPlus::LockedPixels pixels{};
    const RECT whole{0, 0, static_cast<LONG>(width), static_cast<LONG>(height)};
    const bool sized = width > 0 && height > 0 && static_cast<ULONGLONG>(width) * height <= kMaxPicturePixels;
    const bool locked = sized && gdi->BitmapLockBits(picture, &whole, GdiPlus::kLockRead, GdiPlus::kFormat32bppArgb,
                                                     &pixels) == GdiPlus::kOk;
    HBITMAP scaled = nullptr;
    if (locked) {
        const DibSection dib(width, height);
        if (dib.bitmap() != nullptr) {
            for (UINT y = 0; y < height; ++y) {
                const BYTE* from =
                    static_cast<const BYTE*>(pixels.scan0) + static_cast<std::ptrdiff_t>(y) * pixels.stride;
                BYTE* to = dib.Row(y);
                for (UINT x = 0; x < width; ++x, from += 4, to += 3) {
                    const Rgb colour = CompositeOver(Rgb{from[2], from[1], from[0]}, from[3], backdrop);
                    to[0] = colour.blue, to[1] = colour.green, to[2] = colour.red;
                }
            }
            GdiFlush();
            // The system's own bitmap scaling, which stretches as its image loader stretches a
            // bitmap file: into a screen-compatible bitmap of exactly size.
            scaled = static_cast<HBITMAP>(CopyImage(dib.bitmap(), IMAGE_BITMAP, size.width, size.height, 0));
        }
        gdi->BitmapUnlockBits(picture, &pixels);
    }
    gdi->DisposeImage(picture);
    return scaled;
}

// The black and white bitmap of the scaled colour one, by the rule of ui/PicturePixels.h.
HBITMAP ToMonochrome(HBITMAP colour, PixelSize size) {
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof request.bmiHeader;
    request.bmiHeader.biWidth = size.width;
    request.bmiHeader.biHeight = -size.height;  // top row first
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    std::vector<BYTE> pixels(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4);
    const HDC screen = GetDC(nullptr);
    const int rows =
        GetDIBits(screen, colour, 0, static_cast<UINT>(size.height), pixels.data(), &request, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    DeleteObject(colour);
    if (rows != size.height) return nullptr;
    const std::vector<std::uint8_t> bits = MonochromeRows({size.width, size.height, pixels.data()});
    return CreateBitmap(size.width, size.height, 1, 1, bits.data());
}

}  // namespace

HBITMAP LoadPictureFile(const wchar_t* path, PixelSize size, bool monochrome, Rgb backdrop) {
    FileHandle file(path);
    char start[kSignatureBytes];
    const bool readable = file.IsDiskFile() && file.ReadExactly(start, sizeof start);
    const std::string_view signature(start, readable ? sizeof start : 0);
    // Everything but the three decoded formats goes to the image loader, as it always did.
    if (!IsDecodedFormat(ReadPictureHeader(signature).format)) return LoadBitmapFile(path, size, monochrome);
    if (size.width <= 0 || size.height <= 0) return nullptr;
    const ULONGLONG fileSize = file.Size();
    if (fileSize > kMaxPictureFileBytes) return nullptr;

    IStream* stream = OpenPictureStream(file, signature, fileSize);
    if (stream == nullptr) return nullptr;
    const HBITMAP colour = DecodeScaled(stream, backdrop, size);
    stream->Release();
    if (colour == nullptr || !monochrome) return colour;
    return ToMonochrome(colour, size);
}

}  // namespace ql::win32
