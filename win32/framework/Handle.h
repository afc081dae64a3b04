#pragma once
// CHandle: owns one Windows handle and closes it with itself. A traits type says what the
// handle is, which value means "none" and how it is closed; the forms below name the handles
// this program holds. Move-only: a handle has exactly one owner.

#include <windows.h>

// Kernel objects whose "none" is null: processes, threads, events.
struct KernelHandleTraits {
    using Type = HANDLE;
    static Type Invalid() { return nullptr; }
    static bool Close(Type handle) { return CloseHandle(handle) != 0; }
};

// Files, whose "none" is INVALID_HANDLE_VALUE, as CreateFileW gives it.
struct FileHandleTraits {
    using Type = HANDLE;
    static Type Invalid() { return INVALID_HANDLE_VALUE; }
    static bool Close(Type handle) { return CloseHandle(handle) != 0; }
};

// A FindFirstFileW search.
struct FindHandleTraits {
    using Type = HANDLE;
    static Type Invalid() { return INVALID_HANDLE_VALUE; }
    static bool Close(Type handle) { return FindClose(handle) != 0; }
};

// A GDI object of type Object (a brush, bitmap, font), deleted with DeleteObject.
template <typename Object>
struct GdiObjectTraits {
    using Type = Object;
    static Type Invalid() { return nullptr; }
    static bool Close(Type object) { return DeleteObject(object) != 0; }
};

// A memory device context from CreateCompatibleDC.
struct MemoryDcTraits {
    using Type = HDC;
    static Type Invalid() { return nullptr; }
    static bool Close(Type dc) { return DeleteDC(dc) != 0; }
};

// The screen's device context from GetDC(nullptr).
struct ScreenDcTraits {
    using Type = HDC;
    static Type Invalid() { return nullptr; }
    static bool Close(Type dc) { return ReleaseDC(nullptr, dc) != 0; }
};

// A module from LoadLibrary or LoadLibraryEx.
struct ModuleTraits {
    using Type = HMODULE;
    static Type Invalid() { return nullptr; }
    static bool Close(Type module) { return FreeLibrary(module) != 0; }
};

// An activation context from CreateActCtxW.
struct ActivationContextTraits {
    using Type = HANDLE;
    static Type Invalid() { return INVALID_HANDLE_VALUE; }
    static bool Close(Type context) {
        ReleaseActCtx(context);
        return true;
    }
};

// Memory from GlobalAlloc.
struct GlobalMemoryTraits {
    using Type = HGLOBAL;
    static Type Invalid() { return nullptr; }
    static bool Close(Type memory) { return GlobalFree(memory) == nullptr; }
};

// Memory from LocalAlloc, as FormatMessage gives its text with FORMAT_MESSAGE_ALLOCATE_BUFFER.
struct LocalMemoryTraits {
    using Type = HLOCAL;
    static Type Invalid() { return nullptr; }
    static bool Close(Type memory) { return LocalFree(memory) == nullptr; }
};

template <typename Traits>
class CHandle {
public:
    using Type = typename Traits::Type;

    // Holds nothing.
    CHandle() = default;
    // Takes over handle (which may be the invalid value: then it holds nothing).
    explicit CHandle(Type handle) : m_handle(handle) {}
    // Closes the held handle, if any.
    ~CHandle() { Reset(); }
    CHandle(const CHandle&) = delete;
    CHandle& operator=(const CHandle&) = delete;
    // Takes over other's handle; other then holds nothing.
    CHandle(CHandle&& other) noexcept : m_handle(other.Release()) {}
    // Closes the held handle and takes over other's; other then holds nothing.
    CHandle& operator=(CHandle&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }

    // The handle, still owned here; the invalid value when none is held.
    Type get() const { return m_handle; }
    // Whether a handle is held.
    explicit operator bool() const { return m_handle != Traits::Invalid(); }

    // Closes the held handle, if any, and takes over handle.
    void Reset(Type handle = Traits::Invalid()) {
        Close();
        m_handle = handle;
    }
    // Closes the held handle now; false when none was held or the close failed (GetLastError tells why).
    bool Close() {
        const bool closed = *this && Traits::Close(m_handle);
        m_handle = Traits::Invalid();
        return closed;
    }
    // Gives the handle up to the caller, who closes it from now on; this then holds nothing.
    Type Release() {
        const Type handle = m_handle;
        m_handle = Traits::Invalid();
        return handle;
    }

private:
    Type m_handle = Traits::Invalid();
};

using CKernelHandle = CHandle<KernelHandleTraits>;
using CFileHandle = CHandle<FileHandleTraits>;
using CFindHandle = CHandle<FindHandleTraits>;
using CBrush = CHandle<GdiObjectTraits<HBRUSH>>;
using CBitmap = CHandle<GdiObjectTraits<HBITMAP>>;
using CFont = CHandle<GdiObjectTraits<HFONT>>;
using CMemoryDc = CHandle<MemoryDcTraits>;
using CScreenDc = CHandle<ScreenDcTraits>;
using CModule = CHandle<ModuleTraits>;
using CActivationContext = CHandle<ActivationContextTraits>;
using CGlobalMemory = CHandle<GlobalMemoryTraits>;
using CLocalMemory = CHandle<LocalMemoryTraits>;
