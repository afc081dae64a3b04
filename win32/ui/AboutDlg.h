#pragma once
#include "res/Resource.h"
#include "win32/framework/Dialog.h"

// The About box (template 100 in module): everything it does is the framework's dialog behaviour.
class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(HINSTANCE module) : CDialog(module, IDD_ABOUTBOX) {}
};
