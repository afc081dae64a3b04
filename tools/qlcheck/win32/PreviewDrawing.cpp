#include "tools/qlcheck/win32/PreviewDrawing.h"

#include <memory>

namespace ql::win32 {

namespace {

// Where the window's parts land when it is maximised: the frame lies outside the screen, the
// caption bar runs along its top, the client area fills the rest.
struct MaximisedLayout {
    int clientTop;  // the caption bar's height
};

MaximisedLayout Layout(HWND window) {
    RECT frame;
    GetWindowRect(window, &frame);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    const int border = client.x - frame.left;
    return MaximisedLayout{client.y - frame.top - border};
}

// The caption bar as the system's non-client painting lays it out for an active, maximised
// window: bar, small icon, title, then the close, restore and minimise buttons from the right.
void DrawCaptionBar(HWND window, HDC dc, int width, int height) {
    if (height <= 0) return;
    RECT line{0, height - 1, width, height};
    FillRect(dc, &line, GetSysColorBrush(COLOR_3DFACE));
    RECT bar{0, 0, width, height - 1};
    BOOL gradient = FALSE;
    SystemParametersInfoW(SPI_GETGRADIENTCAPTIONS, 0, &gradient, 0);
    DrawCaption(window, dc, &bar, DC_ACTIVE | (gradient ? DC_GRADIENT : 0));

    const int iconWidth = GetSystemMetrics(SM_CXSMICON);
    const int iconHeight = GetSystemMetrics(SM_CYSMICON);
    const auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0));
    RECT text = bar;
    if (icon != nullptr) {
        DrawIconEx(dc, bar.left + 2, (bar.bottom - iconHeight) / 2, icon, iconWidth, iconHeight, 0, nullptr, DI_NORMAL);
        text.left += iconWidth + 2;
    }

    const int buttonWidth = GetSystemMetrics(SM_CXSIZE);
    const int buttonHeight = GetSystemMetrics(SM_CYSIZE) - 2;
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    RECT button{width - buttonWidth, 0, width - 2, buttonHeight};
    DrawFrameControl(dc, &button, DFC_CAPTION, DFCS_CAPTIONCLOSE);
    text.right -= GetSystemMetrics(SM_CYCAPTION) - 1;
    if (style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)) {
        button = RECT{width - 2 * buttonWidth, 0, width - buttonWidth - 2, buttonHeight};
        DrawFrameControl(dc, &button, DFC_CAPTION, DFCS_CAPTIONRESTORE | ((style & WS_MAXIMIZEBOX) ? 0 : DFCS_INACTIVE));
        button = RECT{width - 3 * buttonWidth + 2, 0, width - 2 * buttonWidth, buttonHeight};
        DrawFrameControl(dc, &button, DFC_CAPTION, DFCS_CAPTIONMIN | ((style & WS_MINIMIZEBOX) ? 0 : DFCS_INACTIVE));
        text.right -= 2 * (buttonWidth + 1);
    }

    wchar_t title[256];
    if (GetWindowTextW(window, title, 256) <= 0) return;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    const HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
    const HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
    SetBkMode(dc, TRANSPARENT);
    text.left += 2;
    DrawTextW(dc, title, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
    DeleteObject(SelectObject(dc, oldFont));
}

// The client area: the window's own background answer, then every visible control paints
// itself where it sits, from the bottom of the stacking order up, as overlapping labels
// cover each other on the screen.
void DrawClientArea(HWND window, HDC dc, int width, int height) {
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(window, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(window)));
    if (brush == nullptr) brush = GetSysColorBrush(COLOR_3DFACE);
    RECT client{0, 0, width, height};
    FillRect(dc, &client, brush);

    const HWND top = GetWindow(window, GW_CHILD);
    for (HWND child = top != nullptr ? GetWindow(top, GW_HWNDLAST) : nullptr; child != nullptr;
         child = GetWindow(child, GW_HWNDPREV)) {
        if ((GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) == 0) continue;
        RECT place;
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        const int saved = SaveDC(dc);
        POINT origin;
        GetViewportOrgEx(dc, &origin);
        SetViewportOrgEx(dc, origin.x + place.left, origin.y + place.top, nullptr);
        IntersectClipRect(dc, 0, 0, place.right - place.left, place.bottom - place.top);
        SendMessageW(child, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
        RestoreDC(dc, saved);
    }
}

struct DcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
struct ObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

}  // namespace

std::optional<RgbImage> DrawMaximisedWindow(HWND window, PixelSize screen) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = screen.width;
    info.bmiHeader.biHeight = -screen.height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const std::unique_ptr<void, ObjectDeleter> picture(
        CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const std::unique_ptr<HDC__, DcDeleter> dc(CreateCompatibleDC(nullptr));
    if (picture == nullptr || dc == nullptr || bits == nullptr) return std::nullopt;
    const HGDIOBJ oldBitmap = SelectObject(dc.get(), picture.get());

    const MaximisedLayout layout = Layout(window);
    DrawCaptionBar(window, dc.get(), screen.width, layout.clientTop);
    SetViewportOrgEx(dc.get(), 0, layout.clientTop, nullptr);
    DrawClientArea(window, dc.get(), screen.width, screen.height - layout.clientTop);
    GdiFlush();
    SelectObject(dc.get(), oldBitmap);

    RgbImage image;
    image.width = screen.width;
    image.height = screen.height;
    const std::size_t pixels = static_cast<std::size_t>(screen.width) * static_cast<std::size_t>(screen.height);
    image.rgb.resize(pixels * 3);
    const auto* bgrx = static_cast<const std::uint8_t*>(bits);
    for (std::size_t i = 0; i < pixels; ++i) {
        image.rgb[3 * i] = bgrx[4 * i + 2];
        image.rgb[3 * i + 1] = bgrx[4 * i + 1];
        image.rgb[3 * i + 2] = bgrx[4 * i];
    }
    return image;
}

}  // namespace ql::win32
