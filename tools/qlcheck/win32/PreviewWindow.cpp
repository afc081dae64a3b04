/*
 * Turns the dialog template inside QLauncher.exe into a hidden window that can be filled and drawn
 * again and again. Load has to succeed first, because Create takes both the template and the
 * activation context from what it loaded. Create then records how each control looks before a menu
 * touches it, and Clear plays that record back between menus. Messages sent to the window while it
 * is drawn pass through OnMessage, where the launcher's look answers ahead of the dialog.
 */
#include "tools/qlcheck/win32/PreviewWindow.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "res/Resource.h"
#include "tools/qlcheck/wording/Utf8.h"
#include "win32/platform/WideText.h"

namespace ql::win32 {

namespace {

// The launcher window's template, copied so that it can be created hidden.
std::vector<DWORD> HiddenTemplate(HMODULE module) {
    const HRSRC found =
        FindResourceW(module, MAKEINTRESOURCEW(IDD_QLAUNCHER_DIALOG), MAKEINTRESOURCEW(5) /* RT_DIALOG */);
    const HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    const DWORD size = found != nullptr ? SizeofResource(module, found) : 0;
    if (bytes == nullptr || size < sizeof(DLGTEMPLATE)) return {};
    // Resource memory is read-only, so the style is changed in a copy. DWORD elements give the
    // alignment a dialog template needs, and the extra one holds any remainder: 410 bytes take 103
    // elements, 412 bytes.
    std::vector<DWORD> copy(size / sizeof(DWORD) + 1);
    std::copy_n(static_cast<const BYTE*>(bytes), size, reinterpret_cast<BYTE*>(copy.data()));
    // DLGTEMPLATEEX (version 1, signature 0xFFFF) keeps its style behind help id and extended
    // style; the plain DLGTEMPLATE starts with it.
    const auto* words = reinterpret_cast<const WORD*>(copy.data());
    DWORD& style = words[0] == 1 && words[1] == 0xFFFF ? copy[3] : copy[0];
    style &= ~static_cast<DWORD>(WS_VISIBLE);
    return copy;
}

// The common controls of the active context, made ready as the launcher makes them ready.
void InitCommonControlsOfContext() {
    // Loaded by name at run time, so the active context decides which version answers. Create
    // therefore calls this between activating and deactivating; outside that span the window's
    // control classes could come from another version.
    const HMODULE controls = LoadLibraryW(L"comctl32.dll");
    using Init = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    const auto init =
        controls != nullptr
            ? reinterpret_cast<Init>(reinterpret_cast<void (*)()>(GetProcAddress(controls, "InitCommonControlsEx")))
            : nullptr;
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES};
    if (init != nullptr) init(&classes);
}

}  // namespace

bool LauncherResources::Load(std::string& error) {
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::u16string path(AsUtf16(std::wstring_view(self, length < MAX_PATH ? length : 0)));
    path.erase(path.find_last_of(u"\\/") + 1);
    path += u"QLauncher.exe";
    module_.Reset(LoadLibraryExW(AsWide(path.c_str()), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    if (module_) {
        ACTCTXW manifest{};
        manifest.cbSize = sizeof(manifest);
        manifest.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        manifest.lpSource = AsWide(path.c_str());
        manifest.lpResourceName = MAKEINTRESOURCEW(1);  // CREATEPROCESS_MANIFEST_RESOURCE_ID
        // Failure here does not fail Load: Create sees INVALID_HANDLE_VALUE, skips the activation
        // and still makes the window.
        context_.Reset(CreateActCtxW(&manifest));
        return true;
    }
    error =
        "qlcheck: --preview draws with the launcher's own window and needs QLauncher.exe beside "
        "qlcheck.exe: cannot load \"" +
        ToUtf8(path) + "\"\n";
    return false;
}

// Made by CreateIndirect from a copy of the launcher's template, never by DoModal: no module here.
CPreviewDlg::CPreviewDlg() : CDialog(nullptr, IDD_QLAUNCHER_DIALOG) {}

bool CPreviewDlg::Create(const LauncherResources& resources, std::string& error) {
    const std::vector<DWORD> hidden = HiddenTemplate(resources.module());
    ULONG_PTR cookie = 0;
    const bool activated = resources.context() != INVALID_HANDLE_VALUE && ActivateActCtx(resources.context(), &cookie);
    InitCommonControlsOfContext();
    const bool created = !hidden.empty() && CreateIndirect(reinterpret_cast<const DLGTEMPLATE*>(hidden.data()),
                                                           resources.module(), HWND_MESSAGE);
    // Undone before the result is looked at, so the failure path leaves no context active on the
    // thread either.
    if (activated) DeactivateActCtx(0, cookie);
    if (created) {
        RememberControls();
        return true;
    }
    error = "qlcheck: the launcher window cannot be made from QLauncher.exe's template for the preview\n";
    return false;
}

void CPreviewDlg::RememberControls() {
    for (HWND child = GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16] = L"";
        GetClassNameW(child, className, 16);
        const bool button = lstrcmpiW(className, L"Button") == 0;
        const UINT getImage = button ? BM_GETIMAGE : STM_GETIMAGE;
        // One character more than the text, for the terminator GetWindowTextW writes; the resize
        // to the returned count drops it again. "Close" gets a buffer of 6 and ends as 5.
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(child)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(child, text.data(), static_cast<int>(text.size()))));
        made_.push_back(MadeControl{child, static_cast<UINT>(button ? BM_SETIMAGE : STM_SETIMAGE),
                                    reinterpret_cast<HANDLE>(SendMessageW(child, getImage, IMAGE_BITMAP, 0)),
                                    std::move(text), GetWindowLongW(child, GWL_STYLE)});
    }
}

void CPreviewDlg::Clear() {
    for (const MadeControl& made : made_) {
        // Setting an image returns the one the control held until now. If that is the template's
        // own, nothing is deleted; otherwise the control has already let go of it when the wrapper
        // deletes it at the end of this pass.
        const auto given = reinterpret_cast<HANDLE>(
            SendMessageW(made.control, made.imageMessage, IMAGE_BITMAP, reinterpret_cast<LPARAM>(made.image)));
        // The picture a menu gave the control is the preview's to delete.
        const CBitmap menuPicture(given != made.image ? static_cast<HBITMAP>(given) : nullptr);
        SetWindowTextW(made.control, made.text.c_str());
        EnableWindow(made.control, (made.style & WS_DISABLED) == 0);
        // The remembered style bit is the control's own. IsWindowVisible would say no for every
        // control, since their parent is never shown.
        ShowWindow(made.control, (made.style & WS_VISIBLE) != 0 ? SW_SHOWNA : SW_HIDE);
    }
}

BOOL CPreviewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FALSE;  // a focused control would make this window the active one
}

bool CPreviewDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    return look_.AnswerControlColour(message, wParam, result) || CDialog::OnMessage(message, wParam, lParam, result);
}

}  // namespace ql::win32
