#pragma once
// The launcher window: owns the menu's reading, the pictures decoded ahead, the entries, the
// settings, the look and the platform for the run; reads the menu before its window is made,
// fills its controls through the shared view with that reading once it is, and turns window
// events into launcher actions.

#include <string_view>

#include "app/MissingConfiguration.h"
#include "config/LaunchEntry.h"
#include "ui/ControlsView.h"
#include "ui/MenuReading.h"
#include "win32/framework/Dialog.h"
#include "win32/platform/LauncherLook.h"
#include "win32/pictures/PicturesDecodedAhead.h"
#include "win32/platform/Win32Platform.h"

class CQLauncherDlg : public CDialog {
public:
    // The window of module's template, made by DoModal. Reads the file the command tail names
    // (-f) and starts decoding its pictures now; the window shows the reading once it is made.
    CQLauncherDlg(HINSTANCE module, std::u16string_view commandTail);

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnCommand(UINT code, int id) override;

private:
    void AddAboutItem();
    void InitLauncher();

    bool OnSysCommand(UINT id);
    bool OnPaint();
    bool OnButtonDoubleClicked(int controlId);

    ql::LaunchEntries m_entries;
    ql::LauncherConfig m_config;
    ql::win32::LauncherLook m_look{m_config};
    ql::win32::PicturesDecodedAhead m_picturesAhead;
    ql::win32::Win32Platform m_platform{*this, m_look, m_picturesAhead};
    // What the reader changes on the window, shown from the reading once the window is made. A
    // file that did not open is answered after that (the reading then holds nothing else).
    ql::ControlsView m_view{m_platform.controls()};
    ql::MenuReading m_reading;  // of the platform's files, made by the constructor
};
