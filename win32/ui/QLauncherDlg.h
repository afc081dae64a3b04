#pragma once
// The launcher window: owns the entries, the settings and the platform (with the background
// brush) for the run, applies the configuration as it is read, and turns window events into
// launcher actions.

#include "config/LaunchEntry.h"
#include "config/LauncherView.h"
#include "win32/framework/Dialog.h"
#include "win32/platform/Win32Platform.h"

class CQLauncherDlg : public CDialog, private ql::LauncherView {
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

    // LauncherView: what the configuration reader changes on the window while it reads.
    void SetCaptionText(std::u16string_view text) override;
    void SetCloseText(std::u16string_view text) override;
    void ShowCloseImage(std::u16string_view path) override;
    void ShowBannerImage(std::u16string_view path) override;
    void SetEntryTitle(std::int32_t entryIndex, std::u16string_view title) override;
    void ReportMissingConfiguration(std::u16string_view configPath) override;

    HICON m_windowIcon;
    ql::LaunchEntries m_entries;
    ql::LauncherConfig m_config;
    ql::win32::Win32Platform m_platform{*this};

    static const MessageMapEntry messageEntries[];
    static const MessageMap messageMap;
};
