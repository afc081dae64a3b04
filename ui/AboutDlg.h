#pragma once
#include "framework/Dialog.h"
#include "res/Resource.h"

// The About box (template 100): everything it does is the framework's dialog behaviour.
class CAboutDlg : public CDialog {
public:
    CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
};
