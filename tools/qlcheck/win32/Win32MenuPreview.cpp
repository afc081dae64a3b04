#include "tools/qlcheck/win32/Win32MenuPreview.h"

#include "tools/qlcheck/preview/PreviewViews.h"
#include "tools/qlcheck/win32/PreviewDrawing.h"
#include "tools/qlcheck/wording/Utf8.h"
#include "ui/EntryRefresh.h"
#include "win32/platform/WideText.h"
#include "win32/platform/Win32FileSystem.h"

namespace ql::win32 {

namespace {

// The system's words for an error number, without the line end it adds.
std::string SystemErrorText(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    if (length == 0) return "error " + std::to_string(code);
    std::string words = ToUtf8(AsUtf16(std::wstring_view(text, length)));
    LocalFree(text);
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == ' ')) words.pop_back();
    return words;
}

// Writes the whole file anew; the system's reason when that fails, and then no half-written
// picture stays behind.
bool WriteWholeFile(std::u16string_view path, const std::string& bytes, std::string& reason) {
    const WideCopy widePath(path);
    const HANDLE file =
        CreateFileW(widePath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        reason = SystemErrorText(GetLastError());
        return false;
    }
    DWORD written = 0;
    const bool wrote =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
    if (!wrote) reason = SystemErrorText(GetLastError());
    const bool closed = CloseHandle(file);
    if (wrote && !closed) reason = SystemErrorText(GetLastError());
    if (wrote && closed) return true;
    DeleteFileW(widePath.c_str());
    return false;
}

}  // namespace

LauncherView* Win32MenuPreview::Prepare(const PreviewRequest& request, std::string& error) {
    request_ = request;
    if (!resources_.Load(error) || !window_.Create(resources_, error)) return nullptr;
    // The launcher's own icon in the caption bar.
    window_.look().GiveIcon(window_.m_hWnd, resources_.module());
    return &view_;
}

bool Win32MenuPreview::Finish(LaunchEntries& entries, const LauncherConfig& config, std::string& error) {
    // The brush of the colour the reader chose, made once it has read the file, as the launcher does.
    window_.look().Follow(config);
    window_.look().MakeBackgroundBrush();
    EveryPathExists everywhere;
    Win32FileSystem here;
    RefreshEntries(entries, request_.allAvailable ? static_cast<FileSystem&>(everywhere) : here, controls_);
    // The launcher's first tab stop (Close) has the focus: the control is told so, to look
    // focused, while the real focus stays where it is.
    const HWND firstTabStop = GetNextDlgTabItem(window_.m_hWnd, nullptr, FALSE);
    if (firstTabStop != nullptr) SendMessageW(firstTabStop, WM_SETFOCUS, 0, 0);

    const std::string size = std::to_string(request_.screen.width) + "x" + std::to_string(request_.screen.height);
    const std::optional<RgbImage> image = DrawMaximisedWindow(window_.m_hWnd, request_.screen);
    if (!image) {
        error = "qlcheck: no memory to draw a " + size + " preview\n";
        return false;
    }
    std::string reason;
    if (!WriteWholeFile(request_.out, EncodePicture(*image, request_.format), reason)) {
        error = "qlcheck: cannot write the preview to \"" + ToUtf8(request_.out) + "\": " + reason + "\n";
        return false;
    }
    return true;
}

}  // namespace ql::win32
