#include "win32/pictures/GdiPlus.h"

#include "win32/framework/Handle.h"

namespace ql::win32 {

namespace {

// The exe's manifest resource that names GDI+ 1.0 as a dependency. It is not the process
// manifest: the library is looked for through it only when a picture needs it. On Windows XP
// gdiplus.dll lives only in the side-by-side store (WinSxS), where LoadLibrary finds it only
// inside an activation context that names the assembly; later Windows and Wine also find it
// without one, which is the fallback when the context cannot be made.
constexpr WORD kGdiPlusManifestId = 3;  // ISOLATIONAWARE_NOSTATICIMPORT_MANIFEST_RESOURCE_ID in res/QLauncher.rc

HMODULE LoadGdiPlusLibrary() {
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
    request.hModule = GetModuleHandleW(nullptr);
    request.lpResourceName = MAKEINTRESOURCEW(kGdiPlusManifestId);
    const CActivationContext context(CreateActCtxW(&request));
    ULONG_PTR cookie = 0;
    const bool active = context && ActivateActCtx(context.get(), &cookie);
    HMODULE library = LoadLibraryW(L"gdiplus.dll");  // kept for the process's life
    if (active) DeactivateActCtx(0, cookie);
    return library;
}

struct StartupInput {
    UINT32 version = 1;
    void* debugEventCallback = nullptr;
    BOOL suppressBackgroundThread = FALSE;
    BOOL suppressExternalCodecs = FALSE;
};

}  // namespace

GdiPlus* GdiPlus::Get() {
    // Loaded once; a failure is remembered, so a menu of many such pictures asks only once.
    static GdiPlus library;
    static const bool loaded = library.Load();
    return loaded ? &library : nullptr;
}

bool GdiPlus::Load() {
    library_ = LoadGdiPlusLibrary();
    if (library_ == nullptr) return false;
    int(WINAPI * startup)(ULONG_PTR*, const StartupInput*, void*) = nullptr;
    if (!Find("GdiplusStartup", startup) || !Find("GdipCreateBitmapFromStream", CreateBitmapFromStream) ||
        !Find("GdipGetImageWidth", GetImageWidth) || !Find("GdipGetImageHeight", GetImageHeight) ||
        !Find("GdipBitmapLockBits", BitmapLockBits) || !Find("GdipBitmapUnlockBits", BitmapUnlockBits) ||
        !Find("GdipDisposeImage", DisposeImage))
        return false;
    // Started for the rest of the process and never shut down: the launcher keeps running, and
    // the library stays loaded for the next picture.
    ULONG_PTR token = 0;
    const StartupInput input;
    return startup(&token, &input, nullptr) == kOk;
}

}  // namespace ql::win32
