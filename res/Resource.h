#pragma once
// Numbers of the program's resources and of the launcher window's controls.

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_QLAUNCHER_DIALOG 102
#define IDS_LAUNCHER_TITLE 103
#define IDR_MAINFRAME 128
#define IDB_BANNER 132

// Launcher window controls. The Close button is IDCANCEL, so that Esc and the close box end
// the window through it as well.
#define IDC_CLOSE_BUTTON 2
#define IDC_ENTRY0_BUTTON 1019
#define IDC_ENTRY3_BUTTON 1020
#define IDC_ENTRY0_LABEL 1022
#define IDC_CAPTION_STATIC 1023
#define IDC_ENTRY2_LABEL 1024
#define IDC_ENTRY1_BUTTON 1025
#define IDC_ENTRY1_LABEL 1026
#define IDC_ENTRY4_BUTTON 1027
#define IDC_ENTRY3_LABEL 1028
#define IDC_ENTRY2_BUTTON 1029
#define IDC_ENTRY4_LABEL 1030
#define IDC_ENTRY7_BUTTON 1031
#define IDC_ENTRY6_LABEL 1032
#define IDC_ENTRY5_LABEL 1033
#define IDC_ENTRY5_BUTTON 1034
#define IDC_ENTRY6_BUTTON 1035
#define IDC_BANNER 1036
#define IDC_ENTRY7_LABEL 1038

// System menu item that opens the About box.
#define IDM_ABOUTBOX 0x0010
