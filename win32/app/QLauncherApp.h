#pragma once
#include "win32/framework/WinApp.h"

// The application: refuses to start beside a running launcher, then runs the launcher window.
class CQLauncherApp : public CWinApp {
public:
    bool InitInstance() override;
};
