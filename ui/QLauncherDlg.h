#pragma once
// The launcher window: owns the entries, the settings and the background brush for the run,
// applies the configuration as it is read, and turns window events into launcher actions.

#include "config/ConfigSource.h"
#include "config/LaunchEntry.h"
#include "config/LauncherView.h"
#include "framework/Brush.h"
#include "framework/Dialog.h"
#include "platform/Win32FileSystem.h"
#include "platform/Win32LauncherWindow.h"
#include "platform/Win32Sleeper.h"
#include "platform/Win32WindowApi.h"

class CQLauncherDlg : public CDialog, private ql::LauncherView, private ql::ConfigPlatform {
public:
    explicit CQLauncherDlg(CDialog* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;
    const MessageMap* GetMessageMap() const override;

private:
    void AddAboutItem();
    void InitLauncher();
    void RefreshEntries();

    void OnSysCommand(UINT id, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    HBRUSH OnCtlColor(HDC dc, HWND window, UINT kind);
    void OnEntryDoubleClicked(int buttonId);

    // LauncherView: what the configuration reader changes on the window while it reads.
    void SetCaptionText(std::u16string_view text) override;
    void SetCloseText(std::u16string_view text) override;
    void ShowCloseImage(std::u16string_view path) override;
    void ShowBannerImage(std::u16string_view path) override;
    void SetEntryTitle(std::int32_t entryIndex, std::u16string_view title) override;
    void ReportMissingConfiguration(std::u16string_view configPath) override;

    // ConfigPlatform: the configuration file and the background brush.
    std::unique_ptr<ql::ByteSource> OpenForReading(std::u16string_view path) override;
    void MakeBackgroundBrush(ql::Rgb colour) override;

    HICON m_windowIcon;
    ql::LaunchEntries m_entries;
    ql::LauncherConfig m_config;
    CBrush m_backgroundBrush;

    ql::win32::Win32LauncherWindow m_controls{*this};
    ql::win32::Win32WindowApi m_windowApi;
    ql::win32::Win32Sleeper m_sleeper;
    ql::win32::Win32FileSystem m_files;

    static const MessageMapEntry messageEntries[12];
    static const MessageMap messageMap;
};
