#pragma once
// The launcher's own window for a preview: made from the launcher window's template in the
// QLauncher.exe beside qlcheck.exe (so the picture shows the launcher that is deployed with
// it), never shown, and dressed with the launcher's look.

#include <windows.h>

#include <string>
#include <vector>

#include "win32/framework/Dialog.h"
#include "win32/framework/Handle.h"
#include "win32/platform/LauncherLook.h"

namespace ql::win32 {

// QLauncher.exe loaded for its resources only (none of its code runs), with the activation
// context of its manifest, so that its window is made of the same controls (common controls 6)
// as in the launcher's process.
class LauncherResources {
public:
    LauncherResources() = default;

    // Loads the QLauncher.exe in qlcheck.exe's folder; false with the reason in error.
    bool Load(std::string& error);
    HMODULE module() const { return module_.get(); }
    // The launcher's activation context; INVALID_HANDLE_VALUE when its exe has no manifest.
    HANDLE context() const { return context_.get(); }

private:
    CModule module_;
    CActivationContext context_;  // released before the module it was made from
};

class CPreviewDlg final : public CDialog {
public:
    CPreviewDlg();

    // Creates the launcher window from resources' template as a message-only window: never
    // visible, not among the top-level windows (so a running launcher's single-instance rule
    // does not see it), and no focus taken. False with the reason in error.
    bool Create(const LauncherResources& resources, std::string& error);

    // The launcher's icon, background brush and control colours, as in the launcher.
    LauncherLook& look() { return look_; }

    // Puts every control back as Create made it (text, picture, enabled, shown) and deletes
    // the pictures a menu gave them, so that the next menu fills the window as the first did.
    void Clear();

protected:
    BOOL OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    // A control as the template made it.
    struct MadeControl {
        HWND control;
        UINT imageMessage;  // BM_SETIMAGE or STM_SETIMAGE
        HANDLE image;
        std::wstring text;
        LONG style;
    };
    void RememberControls();

    LauncherLook look_;
    std::vector<MadeControl> made_;
};

}  // namespace ql::win32
