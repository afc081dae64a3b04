#pragma once
// The launcher window: owns the entries, the settings, the look and the platform for the run,
// fills its controls through the shared view as the configuration is read, and turns window
// events into launcher actions.

#include <string>
#include <string_view>

#include "app/MissingConfiguration.h"
#include "config/LaunchEntry.h"
#include "ui/ControlsView.h"
#include "win32/framework/Dialog.h"
#include "win32/platform/LauncherLook.h"
#include "win32/platform/Win32Platform.h"

class CQLauncherDlg : public CDialog {
public:
    // The window of module's template, reading the file its command tail names (-f).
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

    std::u16string m_commandTail;
    ql::LaunchEntries m_entries;
    ql::LauncherConfig m_config;
    ql::win32::LauncherLook m_look{m_config};
    ql::win32::Win32Platform m_platform{*this, m_look};
    // What the reader changes on the window while it reads.
    ql::ControlsView m_view{m_platform.controls(), [this](std::u16string_view configPath) {
                                ql::ReactToMissingConfiguration(configPath, m_platform.controls(), m_platform.windows(),
                                                                m_platform.sleeper());
                            }};
};
