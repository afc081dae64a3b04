#pragma once
// CBrush: owns one GDI brush and deletes it with itself.

#include <windows.h>

class CBrush {
public:
    CBrush() = default;
    ~CBrush() { DeleteObject(); }
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;

    // CreateSolidBrush; a brush held before is deleted first.
    bool CreateSolidBrush(COLORREF colour) {
        DeleteObject();
        m_brush = ::CreateSolidBrush(colour);
        return m_brush != nullptr;
    }

    // DeleteObject of the held brush, if any.
    void DeleteObject() {
        if (m_brush != nullptr) ::DeleteObject(m_brush);
        m_brush = nullptr;
    }

    // GetSafeHandle: the brush, or null when none has been made.
    HBRUSH GetSafeHandle() const { return m_brush; }

private:
    HBRUSH m_brush = nullptr;
};
