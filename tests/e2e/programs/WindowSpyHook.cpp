// Loaded into the launcher's process by the window spy's hooks. Reads what another process
// cannot (a button's or static's bitmap, the window's own system menu) and sends it back to
// the window spy as JSON; records the launcher window's state each time it is shown maximised.

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include <cstdio>

#include "WindowSpyProtocol.h"
#include "Json.h"
#include "WindowDescription.h"

namespace {

// Each of the two exports installs one hook procedure, which then runs on the hooked thread.
// GetMessageHook catches the spy's query as it leaves the message queue, and Answer gathers the
// images and the system menu into one JSON object and sends it back before the hook returns.
// WindowProcReturnHook works without a query: it looks at position changes already handled and has
// RecordShow append a line when the launcher window becomes visible and maximised. DllMain must
// have stored the module handle before either export is called, because SetWindowsHookExW needs it
// to load this DLL into the other process.
HMODULE thisModule = nullptr;

// The spread between the strongest and weakest channel decides, so near-greys do not count: (200,
// 180, 170) has a spread of 30 and fails, (200, 180, 160) has 40 and passes.
bool IsColourful(const RGBQUAD& pixel) {
    int high = std::max({pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue});
    int low = std::min({pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue});
    return high - low > 32;
}

bool IsBlackOrWhite(const RGBQUAD& pixel) {
    auto extreme = [](BYTE channel) { return channel == 0 || channel == 255; };
    return extreme(pixel.rgbRed) && pixel.rgbRed == pixel.rgbGreen && pixel.rgbRed == pixel.rgbBlue;
}

// The pixels in base64, three bytes a pixel (red, green, blue), top row first: one pixel is
// four characters, so that a whole window of buttons fits one reply.
std::string PixelsBase64(const std::vector<RGBQUAD>& pixels) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve(pixels.size() * 4);
    for (const RGBQUAD& pixel : pixels) {
        // Pure red gives 0xFF0000, whose six-bit groups 63, 48, 0, 0 become "/wAA". Three bytes
        // fill four digits exactly, so no padding is ever needed.
        const unsigned bits = pixel.rgbRed << 16 | pixel.rgbGreen << 8 | pixel.rgbBlue;
        for (int shift = 18; shift >= 0; shift -= 6) text += digits[bits >> shift & 63];
    }
    return text;
}

// Size, bit depth, and how many pixels are coloured or not pure black/white; with withPixels
// every pixel as well.
void DescribeBitmap(e2e::Json& json, HBITMAP bitmap, bool withPixels) {
    BITMAP info{};
    if (!GetObjectW(bitmap, sizeof info, &info)) return;
    json.Key("width").Value(static_cast<long long>(info.bmWidth));
    json.Key("height").Value(static_cast<long long>(info.bmHeight));
    json.Key("bits").Value(static_cast<long long>(info.bmBitsPixel));

    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof request.bmiHeader;
    request.bmiHeader.biWidth = info.bmWidth;
    // A negative height asks GetDIBits for the top row first. At 32 bits a pixel the rows have no
    // padding either, so they fit the RGBQUAD vector exactly.
    request.bmiHeader.biHeight = -info.bmHeight;
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    std::vector<RGBQUAD> pixels(static_cast<size_t>(info.bmWidth) * static_cast<size_t>(info.bmHeight));
    HDC screen = GetDC(nullptr);
    int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &request, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // An incomplete read leaves out the counts and pixels, while the size members written above
    // remain.
    if (rows != info.bmHeight) return;
    long long colourful = 0, greyShades = 0;
    for (const RGBQUAD& pixel : pixels) {
        if (IsColourful(pixel)) ++colourful;
        // The two counts overlap: a pure red pixel adds to both, a mid-grey one only to this.
        if (!IsBlackOrWhite(pixel)) ++greyShades;
    }
    json.Key("pixels").Value(static_cast<long long>(pixels.size()));
    json.Key("colourful").Value(colourful);
    json.Key("notBlackOrWhite").Value(greyShades);
    if (withPixels) json.Key("rgbBase64").Value(PixelsBase64(pixels).c_str());
}

void DescribeImages(e2e::Json& json, HWND top, bool withPixels) {
    json.Key("images").BeginArray();
    for (HWND child = FindWindowExW(top, nullptr, nullptr, nullptr); child;
         child = FindWindowExW(top, child, nullptr, nullptr)) {
        wchar_t className[64] = L"";
        GetClassNameW(child, className, 64);
        // Children of other classes keep 0 and are still listed, with hasImage false.
        LRESULT image = 0;
        if (lstrcmpiW(className, L"Button") == 0)
            image = SendMessageW(child, BM_GETIMAGE, IMAGE_BITMAP, 0);
        else if (lstrcmpiW(className, L"Static") == 0)
            image = SendMessageW(child, STM_GETIMAGE, IMAGE_BITMAP, 0);
        json.BeginObject().Key("id").Value(static_cast<long long>(GetDlgCtrlID(child)));
        json.Key("hasImage").Value(image != 0);
        if (image) DescribeBitmap(json, reinterpret_cast<HBITMAP>(image), withPixels);
        json.EndObject();
    }
    json.EndArray();
}

void DescribeSystemMenu(e2e::Json& json, HWND top) {
    json.Key("systemMenu").BeginArray();
    // FALSE fetches the window's current menu; TRUE would reset it to the default one. Without a
    // menu the array stays empty.
    HMENU menu = GetSystemMenu(top, FALSE);
    int count = menu ? GetMenuItemCount(menu) : 0;
    for (int position = 0; position < count; ++position) {
        wchar_t text[256] = L"";
        GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
        UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
        json.BeginObject();
        // An item that opens a submenu has no id of its own; GetMenuItemID then returns
        // 0xFFFFFFFF, which becomes 4294967295 here.
        json.Key("id").Value(static_cast<long long>(GetMenuItemID(menu, position)));
        json.Key("text").Value(text);
        json.Key("separator").Value((state & MF_SEPARATOR) != 0);
        json.EndObject();
    }
    json.EndArray();
}

void Answer(HWND top, HWND replyWindow, bool withPixels) {
    e2e::Json json;
    json.BeginObject();
    DescribeImages(json, top, withPixels);
    DescribeSystemMenu(json, top);
    json.EndObject();
    COPYDATASTRUCT data{};
    data.dwData = e2e::kWindowSpyReplyTag;
    data.cbData = static_cast<DWORD>(json.Text().size());
    // The data points into json's own buffer, so json must stay alive and unchanged until the send
    // returns.
    data.lpData = const_cast<char*>(json.Text().data());
    // The launcher's thread is blocked during this send, so the time limit keeps a spy that does
    // not respond from holding it for good.
    SendMessageTimeoutW(replyWindow, WM_COPYDATA, reinterpret_cast<WPARAM>(top), reinterpret_cast<LPARAM>(&data),
                        SMTO_ABORTIFHUNG, 5000, nullptr);
}

LRESULT CALLBACK GetMessageHook(int code, WPARAM removal, LPARAM messagePointer) {
    static const UINT query = RegisterWindowMessageW(e2e::kWindowSpyQueryName);
    // A peek that leaves the message in the queue also reaches this hook; answering only on
    // removal avoids a second reply to the same query.
    if (code == HC_ACTION && removal == PM_REMOVE) {
        MSG* message = reinterpret_cast<MSG*>(messagePointer);
        if (message->message == query) {
            Answer(message->hwnd, reinterpret_cast<HWND>(message->wParam), message->lParam != 0);
            message->message = WM_NULL;  // the launcher itself never sees the query
        }
    }
    return CallNextHookEx(nullptr, code, removal, messagePointer);
}

bool IsShownMaximisedLauncher(HWND window) {
    return window == e2e::FindLauncherWindow() && IsWindowVisible(window) && IsZoomed(window);
}

void RecordShow(HWND launcher) {
    wchar_t path[MAX_PATH] = L"";
    if (!GetEnvironmentVariableW(L"QL_E2E_SHOW_RECORD", path, MAX_PATH)) return;
    // Appending keeps earlier showings, and closing the file after each line leaves the record
    // complete between events.
    FILE* record = _wfopen(path, L"ab");
    if (!record) return;
    e2e::Json json;
    json.BeginObject().Key("event").Value("shown").Key("t").Value(e2e::UnixMilliseconds());
    e2e::DescribeWindowState(json, launcher);
    e2e::DescribeControls(json, launcher);
    json.EndObject();
    std::fprintf(record, "%s\n", json.Text().c_str());
    std::fclose(record);
}

LRESULT CALLBACK WindowProcReturnHook(int code, WPARAM sentByThisThread, LPARAM messagePointer) {
    // Remembers the last known state, so that only a change to shown is recorded: moving the
    // maximised window adds nothing, but restoring and maximising it again adds a line.
    static bool wasShown = false;
    if (code == HC_ACTION) {
        const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(messagePointer);
        if (message->message == WM_WINDOWPOSCHANGED) {
            bool shown = IsShownMaximisedLauncher(message->hwnd);
            if (shown && !wasShown) RecordShow(message->hwnd);
            // Controls and other windows of the thread come through here too. Letting them clear
            // wasShown would record the same showing again at the launcher's next position change.
            if (message->hwnd == e2e::FindLauncherWindow()) wasShown = shown;
        }
    }
    return CallNextHookEx(nullptr, code, sentByThisThread, messagePointer);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) thisModule = module;
    return TRUE;
}

extern "C" __declspec(dllexport) HHOOK InstallWindowSpyHook(DWORD threadId) {
    return SetWindowsHookExW(WH_GETMESSAGE, GetMessageHook, thisModule, threadId);
}

extern "C" __declspec(dllexport) HHOOK InstallShowRecorder(DWORD threadId) {
    return SetWindowsHookExW(WH_CALLWNDPROCRET, WindowProcReturnHook, thisModule, threadId);
}
