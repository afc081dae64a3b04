#include "tools/qlcheck/win32/PreviewDrawing.h"

#include "win32/framework/Handle.h"

namespace ql::win32 {

namespace {

// The caption bar's height on the screen when the window is maximised: the frame then lies
// outside the screen, so the client area starts below the caption, one frame width less down
// than in the window.
int MaximisedCaptionHeight(HWND window) {
    RECT frame;
    GetWindowRect(window, &frame);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    const int border = client.x - frame.left;
    return client.y - frame.top - border;
}

// The caption bar as Wine's non-client painting lays it out for an active, maximised window in
// the classic look, measured against the launcher under Wine: bar, small icon, title, then the
// close, restore and minimise buttons from the right.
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
    // Wine's caption painting edges its buttons with the light line outside and the highlight
    // inside, where DrawFrameControl puts them the other way round.
    const auto drawButton = [&](RECT button, UINT kind) {
        DrawFrameControl(dc, &button, DFC_CAPTION, kind);
        DrawEdge(dc, &button, EDGE_RAISED, BF_RECT);
    };
    drawButton(RECT{width - buttonWidth, 2, width - 2, buttonHeight}, DFCS_CAPTIONCLOSE);
    text.right -= GetSystemMetrics(SM_CYCAPTION) - 1;
    if (style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)) {
        drawButton(RECT{width - 2 * buttonWidth, 2, width - buttonWidth - 2, buttonHeight},
                   DFCS_CAPTIONRESTORE | ((style & WS_MAXIMIZEBOX) ? 0 : DFCS_INACTIVE));
        drawButton(RECT{width - 3 * buttonWidth + 2, 2, width - 2 * buttonWidth, buttonHeight},
                   DFCS_CAPTIONMIN | ((style & WS_MINIMIZEBOX) ? 0 : DFCS_INACTIVE));
        text.right -= 2 * (buttonWidth + 1);
    }

    wchar_t title[256];
    if (GetWindowTextW(window, title, 256) <= 0) return;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    const CFont font(CreateFontIndirectW(&metrics.lfCaptionFont));
    const HGDIOBJ oldFont = SelectObject(dc, font.get());
    SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
    SetBkMode(dc, TRANSPARENT);
    text.left += 2;
    DrawTextW(dc, title, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
    SelectObject(dc, oldFont);
}

// One control paints itself into a picture of its own size that starts as what lies beneath
// it, at the origin as on a screen (the controls clip to their rectangle in device
// coordinates), and that picture is copied to where the control sits.
void DrawControl(HWND control, HDC dc, const RECT& place) {
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    const CMemoryDc own(CreateCompatibleDC(dc));
    const CBitmap picture(CreateCompatibleBitmap(dc, width, height));
    if (!own || !picture) return;
    const HGDIOBJ old = SelectObject(own.get(), picture.get());
    BitBlt(own.get(), 0, 0, width, height, dc, place.left, place.top, SRCCOPY);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(own.get()), PRF_CLIENT | PRF_ERASEBKGND);
    BitBlt(dc, place.left, place.top, width, height, own.get(), 0, 0, SRCCOPY);
    SelectObject(own.get(), old);
}

// The client area: the window's own background answer, then every visible control paints
// itself where it sits, from the top of the stacking order down: siblings that do not clip
// each other paint in that order on the screen, so a lower control covers an upper one
// where they overlap.
void DrawClientArea(HWND window, HDC dc, int width, int height) {
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(window, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window)));
    if (brush == nullptr) brush = GetSysColorBrush(COLOR_3DFACE);
    RECT client{0, 0, width, height};
    FillRect(dc, &client, brush);

    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) == 0) continue;
        RECT place;
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        DrawControl(child, dc, place);
    }
}

}  // namespace

std::optional<ScreenPixels> DrawMaximisedWindow(HWND window, PixelSize screen) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = screen.width;
    info.bmiHeader.biHeight = -screen.height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const CBitmap picture(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const CMemoryDc dc(CreateCompatibleDC(nullptr));
    if (!picture || !dc || bits == nullptr) return std::nullopt;
    const HGDIOBJ oldBitmap = SelectObject(dc.get(), picture.get());

    const int captionHeight = MaximisedCaptionHeight(window);
    DrawCaptionBar(window, dc.get(), screen.width, captionHeight);
    SetViewportOrgEx(dc.get(), 0, captionHeight, nullptr);
    DrawClientArea(window, dc.get(), screen.width, screen.height - captionHeight);
    GdiFlush();
    SelectObject(dc.get(), oldBitmap);

    ScreenPixels image;
    image.size = screen;
    image.stride = (screen.width * 3 + 3) & ~3;
    image.bgr.resize(static_cast<std::size_t>(image.stride) * static_cast<std::size_t>(screen.height));
    const auto* bgrx = static_cast<const std::uint8_t*>(bits);
    for (int y = 0; y < screen.height; ++y) {
        std::uint8_t* row = image.bgr.data() + static_cast<std::size_t>(image.stride) * static_cast<std::size_t>(y);
        for (int x = 0; x < screen.width; ++x, bgrx += 4) {
            row[3 * x] = bgrx[0];
            row[3 * x + 1] = bgrx[1];
            row[3 * x + 2] = bgrx[2];
        }
    }
    return image;
}

}  // namespace ql::win32
