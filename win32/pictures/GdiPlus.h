#pragma once
// The few functions of GDI+'s flat API the picture loader uses, found at run time: gdiplus.dll
// is loaded the first time a menu names a picture of a format GDI+ decodes
// (pictures/PictureFormats.h), never for a menu of bitmaps, so the exe imports nothing of it and
// a bitmap-only start costs what it did.

#include <windows.h>

#include <objidl.h>

namespace ql::win32 {

class GdiPlus {
public:
    struct Bitmap;  // GDI+'s GpBitmap, only ever handled by pointer

    // Straight (not premultiplied) 32-bit pixels, blue, green, red, alpha in memory.
    struct LockedPixels {
        UINT width;
        UINT height;
        INT stride;
        INT pixelFormat;
        void* scan0;
        UINT_PTR reserved;
    };

    // The library, started once for the process; null when it cannot be loaded or started
    // (the pictures that need it are then not shown).
    static GdiPlus* Get();

    int(WINAPI* CreateBitmapFromStream)(IStream* stream, Bitmap** bitmap) = nullptr;
    int(WINAPI* GetImageWidth)(Bitmap* image, UINT* width) = nullptr;
    int(WINAPI* GetImageHeight)(Bitmap* image, UINT* height) = nullptr;
    int(WINAPI* BitmapLockBits)(Bitmap* bitmap, const RECT* rect, UINT flags, INT format, LockedPixels* data) = nullptr;
    int(WINAPI* BitmapUnlockBits)(Bitmap* bitmap, LockedPixels* data) = nullptr;
    int(WINAPI* DisposeImage)(Bitmap* image) = nullptr;

    static constexpr UINT kLockRead = 1;               // ImageLockModeRead
    static constexpr INT kFormat32bppArgb = 0x26200A;  // PixelFormat32bppARGB
    static constexpr int kOk = 0;                      // Status Ok

    // A further function of the started library, for a caller that needs more than the loader
    // (qlcheck's preview encodes its picture with it); false when the library has none.
    template <typename Function>
    bool Find(const char* name, Function& function) const {
        function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library_, name)));
        return function != nullptr;
    }

private:
    bool Load();

    HMODULE library_ = nullptr;
};

}  // namespace ql::win32
