#pragma once
// The launcher window: owns the entries, the settings and the platform (with the background
// brush) for the run, fills its controls through the shared view as the configuration is read,
// and turns window events into launcher actions.

#include "config/LaunchEntry.h"
#include "ui/ControlsView.h"
#include "ui/MissingConfiguration.h"
#include "win32/framework/Dialog.h"
#include "win32/platform/Win32Platform.h"

class CQLauncherDlg : public CDialog {
public:
    explicit CQLauncherDlg(CDialog* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;
    const MessageMap* GetMessageMap() const override;

private:
    void AddAboutItem();
    void InitLauncher();

    void OnSysCommand(UINT id, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    HBRUSH OnCtlColor(HDC dc, HWND window, UINT kind);
    void OnButtonDoubleClicked(int controlId);

    HICON m_windowIcon;
    ql::LaunchEntries m_entries;
    ql::LauncherConfig m_config;
    ql::win32::Win32Platform m_platform{*this};
    // What the reader changes on the window while it reads.
    ql::ControlsView m_view{m_platform.controls(), [this](std::u16string_view configPath) {
        ql::ReactToMissingConfiguration(configPath, m_platform.controls(), m_platform.windows(), m_platform.sleeper());
    }};

    static const MessageMapEntry messageEntries[];
    static const MessageMap messageMap;
};
