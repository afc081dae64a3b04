#pragma once
#include "res/Resource.h"
#include "win32/framework/Dialog.h"

// The About box (template 100): everything it does is the framework's dialog behaviour.
class CAboutDlg : public CDialog {
public:
    CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
};
