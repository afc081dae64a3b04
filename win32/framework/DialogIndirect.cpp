// CDialog::CreateIndirect on its own, so that only a program that makes a window this way
// links it (and imports CreateDialogIndirectParamW).
#include "win32/framework/Dialog.h"

bool CDialog::CreateIndirect(const DLGTEMPLATE* dialogTemplate, HINSTANCE module, HWND parent) {
    return CreateDialogIndirectParamW(module, dialogTemplate, parent, DialogProc, reinterpret_cast<LPARAM>(this)) !=
           nullptr;
}
