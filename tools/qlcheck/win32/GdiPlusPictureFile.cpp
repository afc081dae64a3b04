#include "tools/qlcheck/win32/GdiPlusPictureFile.h"

#include <string_view>
#include <vector>

#include "win32/pictures/GdiPlus.h"

namespace ql::win32 {

namespace {

// GDI+'s description of one of its encoders (ImageCodecInfo).
struct CodecInfo {
    CLSID clsid;
    GUID formatId;
    const WCHAR* codecName;
    const WCHAR* dllName;
    const WCHAR* formatDescription;
    const WCHAR* filenameExtension;
    const WCHAR* mimeType;
    DWORD flags;
    DWORD version;
    DWORD sigCount;
    DWORD sigSize;
    const BYTE* sigPattern;
    const BYTE* sigMask;
};

// The flat API's encoding functions, all there since GDI+ 1.0 (Windows XP).
struct Encoding {
    int(WINAPI* CreateBitmapFromScan0)(INT width, INT height, INT stride, INT format, BYTE* scan0,
                                       GdiPlus::Bitmap** bitmap) = nullptr;
    int(WINAPI* GetImageEncodersSize)(UINT* count, UINT* bytes) = nullptr;
    int(WINAPI* GetImageEncoders)(UINT count, UINT bytes, CodecInfo* encoders) = nullptr;
    int(WINAPI* SaveImageToStream)(GdiPlus::Bitmap* image, IStream* stream, const CLSID* encoder,
                                   const void* parameters) = nullptr;
    int(WINAPI* BitmapSetResolution)(GdiPlus::Bitmap* bitmap, float xDpi, float yDpi) = nullptr;

    bool Find(const GdiPlus& library) {
        return library.Find("GdipCreateBitmapFromScan0", CreateBitmapFromScan0) &&
               library.Find("GdipBitmapSetResolution", BitmapSetResolution) &&
               library.Find("GdipGetImageEncodersSize", GetImageEncodersSize) &&
               library.Find("GdipGetImageEncoders", GetImageEncoders) &&
               library.Find("GdipSaveImageToStream", SaveImageToStream);
    }
};

constexpr INT kFormat24bppRgb = 0x21808;  // PixelFormat24bppRGB: blue, green, red in memory

// The encoder of a MIME type, looked up as GDI+ documents it: its CLSIDs are not promised.
bool FindEncoder(const Encoding& gdip, std::wstring_view mimeType, CLSID& encoder) {
    UINT count = 0;
    UINT bytes = 0;
    if (gdip.GetImageEncodersSize(&count, &bytes) != GdiPlus::kOk || count == 0) return false;
    // The descriptions are followed by the texts they point to, in the same buffer.
    std::vector<CodecInfo> codecs((bytes + sizeof(CodecInfo) - 1) / sizeof(CodecInfo));
    if (gdip.GetImageEncoders(count, bytes, codecs.data()) != GdiPlus::kOk) return false;
    for (UINT i = 0; i < count; ++i) {
        if (codecs[i].mimeType != nullptr && mimeType == codecs[i].mimeType) {
            encoder = codecs[i].clsid;
            return true;
        }
    }
    return false;
}

// The whole stream from its start.
std::string StreamBytes(IStream* stream) {
    STATSTG stat{};
    if (stream->Stat(&stat, STATFLAG_NONAME) != S_OK || stat.cbSize.HighPart != 0) return {};
    std::string bytes(stat.cbSize.LowPart, '\0');
    ULONG read = 0;
    if (stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr) != S_OK ||
        stream->Read(bytes.data(), stat.cbSize.LowPart, &read) != S_OK || read != stat.cbSize.LowPart)
        return {};
    return bytes;
}

// A BMP says 72 dots per inch, as qlcheck's previews always have; GDI+ would write the screen's 96.
constexpr float kBmpDpi = 72.0F;

std::string Encode(const GdiPlus& library, const Encoding& gdip, const CLSID& encoder, const ScreenPixels& screen,
                   bool png) {
    GdiPlus::Bitmap* bitmap = nullptr;
    // GDI+ only reads the pixels it is lent here.
    auto* scan0 = const_cast<BYTE*>(screen.bgr.data());
    if (gdip.CreateBitmapFromScan0(screen.size.width, screen.size.height, screen.stride, kFormat24bppRgb, scan0,
                                   &bitmap) != GdiPlus::kOk)
        return {};
    std::string bytes;
    IStream* stream = nullptr;
    if ((png || gdip.BitmapSetResolution(bitmap, kBmpDpi, kBmpDpi) == GdiPlus::kOk) &&
        CreateStreamOnHGlobal(nullptr, TRUE, &stream) == S_OK) {
        if (gdip.SaveImageToStream(bitmap, stream, &encoder, nullptr) == GdiPlus::kOk) bytes = StreamBytes(stream);
        stream->Release();
    }
    library.DisposeImage(bitmap);
    return bytes;
}

}  // namespace

std::string EncodePictureFile(const ScreenPixels& screen, PictureFormat format, std::string& error) {
    const bool png = format == PictureFormat::Png;
    const GdiPlus* library = GdiPlus::Get();
    Encoding gdip;
    CLSID encoder{};
    std::string bytes;
    if (library != nullptr && gdip.Find(*library) && FindEncoder(gdip, png ? L"image/png" : L"image/bmp", encoder))
        bytes = Encode(*library, gdip, encoder, screen, png);
    if (bytes.empty()) error = std::string("qlcheck: GDI+ cannot write the preview as ") + (png ? "PNG" : "BMP") + "\n";
    return bytes;
}

}  // namespace ql::win32
