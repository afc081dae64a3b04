#include "win32/pictures/PictureDecoding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

#include "pictures/PictureHeader.h"
#include "pictures/PicturePixels.h"
#include "win32/framework/Handle.h"
#include "win32/pictures/GdiPlus.h"

namespace ql::win32 {

namespace {

// Enough of the start of a file to tell its format.
constexpr DWORD kSignatureBytes = kPictureSignatureBytes;

// The picture file, read in order, shared with everyone.
CFileHandle OpenPicture(const wchar_t* path) {
    return CFileHandle(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

// A regular file: a pipe or device could keep a read waiting.
bool IsDiskFile(const CFileHandle& file) { return file && GetFileType(file.get()) == FILE_TYPE_DISK; }

bool ReadExactly(const CFileHandle& file, void* into, DWORD count) {
    DWORD read = 0;
    return ReadFile(file.get(), into, count, &read, nullptr) && read == count;
}

ULONGLONG FileSize(const CFileHandle& file) {
    LARGE_INTEGER size;
    return GetFileSizeEx(file.get(), &size) ? static_cast<ULONGLONG>(size.QuadPart) : ~0ull;
}

// The file's first bytes, enough to tell its format; empty when it has fewer.
std::string_view ReadSignature(const CFileHandle& file, std::array<char, kSignatureBytes>& start) {
    const bool readable = IsDiskFile(file) && ReadExactly(file, start.data(), kSignatureBytes);
    return {start.data(), readable ? kSignatureBytes : 0};
}

bool IsDecodedFormat(PictureKind format) { return DecoderOf(format) == DecodedBy::GdiPlus; }

// The file's bytes as a stream GDI+ reads, and their header.
struct PictureStream {
    IStream* stream = nullptr;  // null when the header says the picture is damaged or too large
    PictureHeader header;
};

// The file's bytes as a stream, cut for a GIF behind its first frame.
PictureStream OpenPictureStream(const CFileHandle& file, std::string_view signature, ULONGLONG fileSize) {
    const auto size = static_cast<DWORD>(fileSize);
    // One byte more for the trailer that ends a GIF after its first frame.
    CGlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, size + 1));
    if (!memory) return {};
    auto* bytes = static_cast<char*>(GlobalLock(memory.get()));
    std::copy(signature.begin(), signature.end(), bytes);
    const auto rest = static_cast<DWORD>(size - signature.size());
    const bool read = ReadExactly(file, bytes + signature.size(), rest);
    PictureStream opened;
    opened.header = ReadPictureHeader(std::string_view(bytes, size));
    ULONGLONG streamSize = size;
    bool usable = read && opened.header.problem == PictureProblem::None;
    if (usable && opened.header.format == PictureKind::Gif) {
        usable = opened.header.gifFirstFrameEnd != 0;
        bytes[opened.header.gifFirstFrameEnd] = 0x3B;
        streamSize = opened.header.gifFirstFrameEnd + 1;
    }
    GlobalUnlock(memory.get());
    if (!usable || CreateStreamOnHGlobal(memory.get(), TRUE, &opened.stream) != S_OK) {
        opened.stream = nullptr;
        return opened;
    }
    memory.Release();  // the stream frees it now
    ULARGE_INTEGER length;
    length.QuadPart = streamSize;  // the memory block may be larger than asked for
    opened.stream->SetSize(length);
    return opened;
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

PixelRows RowsOf(const DecodedPicture& picture) {
    return {static_cast<int>(picture.width), static_cast<int>(picture.height), picture.pixels.data()};
}

void Replace(DecodedPicture& picture, PixelBuffer made) {
    picture.width = static_cast<UINT>(made.width);
    picture.height = static_cast<UINT>(made.height);
    picture.pixels = std::move(made.bytes);
}

// The decoded pixels as the picture is meant to be seen, by the rules of pictures/PicturePixels.h: a
// GIF's first frame at its place on its logical screen, a photo upright. None when there is no
// memory for that.
std::optional<DecodedPicture> AsSeen(DecodedPicture picture, const PictureHeader& header) {
    const PixelSize decoded{static_cast<int>(picture.width), static_cast<int>(picture.height)};
    try {
        const std::optional<PixelRect>& frame = header.gifFirstFrame;
        if (frame && header.size && IsFrameAlone(decoded, *frame, *header.size)) {
            Replace(picture, PlaceOnScreen(RowsOf(picture), frame->left, frame->top, *header.size));
        }
        if (header.orientation != kUpright) Replace(picture, TurnUpright(RowsOf(picture), header.orientation));
    } catch (const std::bad_alloc&) {
        // Memory this process cannot find now: the picture is not shown, as a damaged one.
        return std::nullopt;
    }
    return picture;
}

}  // namespace

bool IsDecodedPictureFile(const wchar_t* path) {
    const CFileHandle file = OpenPicture(path);
    std::array<char, kSignatureBytes> start;
    return IsDecodedFormat(ReadPictureHeader(ReadSignature(file, start)).format);
}

PictureDecoding DecodePictureFile(const wchar_t* path) {
    const CFileHandle file = OpenPicture(path);
    std::array<char, kSignatureBytes> start;
    const std::string_view signature = ReadSignature(file, start);
    PictureDecoding result;
    result.decoded = IsDecodedFormat(ReadPictureHeader(signature).format);
    if (!result.decoded) return result;
    const ULONGLONG fileSize = FileSize(file);
    if (fileSize > kMaxPictureFileBytes) return result;
    const PictureStream opened = OpenPictureStream(file, signature, fileSize);
    if (opened.stream == nullptr) return result;
    std::optional<DecodedPicture> picture = Decode(opened.stream);
    opened.stream->Release();
    if (picture) result.picture = AsSeen(std::move(*picture), opened.header);
    return result;
}

}  // namespace ql::win32
