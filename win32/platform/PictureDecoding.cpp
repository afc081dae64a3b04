#include "win32/platform/PictureDecoding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string_view>

#include "ui/PictureHeader.h"
#include "win32/platform/GdiPlus.h"

namespace ql::win32 {

namespace {

// Enough of the start of a file to tell its format.
constexpr DWORD kSignatureBytes = 16;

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

// The file's first bytes, enough to tell its format; empty when it has fewer.
std::string_view ReadSignature(FileHandle& file, std::array<char, kSignatureBytes>& start) {
    const bool readable = file.IsDiskFile() && file.ReadExactly(start.data(), kSignatureBytes);
    return {start.data(), readable ? kSignatureBytes : 0};
}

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

// The stream's picture; none when GDI+ cannot decode it or it is larger than its header said.
std::optional<DecodedPicture> Decode(IStream* stream) {
    GdiPlus* gdi = GdiPlus::Get();
    GdiPlus::Bitmap* bitmap = nullptr;
    if (gdi == nullptr || gdi->CreateBitmapFromStream(stream, &bitmap) != GdiPlus::kOk) return std::nullopt;
    DecodedPicture picture;
    gdi->GetImageWidth(bitmap, &picture.width);
    gdi->GetImageHeight(bitmap, &picture.height);
    GdiPlus::LockedPixels locked{};
    const RECT whole{0, 0, static_cast<LONG>(picture.width), static_cast<LONG>(picture.height)};
    const ULONGLONG count = static_cast<ULONGLONG>(picture.width) * picture.height;
    const bool sized = count > 0 && count <= kMaxPicturePixels;
    const bool isLocked = sized && gdi->BitmapLockBits(bitmap, &whole, GdiPlus::kLockRead, GdiPlus::kFormat32bppArgb,
                                                       &locked) == GdiPlus::kOk;
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
    bool copied = false;
    if (isLocked) {
        try {
            picture.pixels.resize(rowBytes * picture.height);
            copied = true;
        } catch (const std::bad_alloc&) {
            // Memory this process cannot find now: the picture is not shown, as a damaged one.
        }
        for (UINT y = 0; copied && y < picture.height; ++y) {
            const BYTE* row = static_cast<const BYTE*>(locked.scan0) + static_cast<std::ptrdiff_t>(y) * locked.stride;
            std::memcpy(picture.pixels.data() + rowBytes * y, row, rowBytes);
        }
        gdi->BitmapUnlockBits(bitmap, &locked);
    }
    gdi->DisposeImage(bitmap);
    if (!copied) return std::nullopt;
    return picture;
}

}  // namespace

bool IsDecodedPictureFile(const wchar_t* path) {
    FileHandle file(path);
    std::array<char, kSignatureBytes> start;
    return IsDecodedFormat(ReadPictureHeader(ReadSignature(file, start)).format);
}

PictureDecoding DecodePictureFile(const wchar_t* path) {
    FileHandle file(path);
    std::array<char, kSignatureBytes> start;
    const std::string_view signature = ReadSignature(file, start);
    PictureDecoding result;
    result.decoded = IsDecodedFormat(ReadPictureHeader(signature).format);
    if (!result.decoded) return result;
    const ULONGLONG fileSize = file.Size();
    if (fileSize > kMaxPictureFileBytes) return result;
    IStream* stream = OpenPictureStream(file, signature, fileSize);
    if (stream == nullptr) return result;
    result.picture = Decode(stream);
    stream->Release();
    return result;
}

}  // namespace ql::win32
