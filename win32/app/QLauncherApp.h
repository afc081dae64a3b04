#pragma once
#include <windows.h>

#include <string_view>

// The application: reads the menu the process was started with, refuses to start beside a
// running launcher, then runs the launcher window with that reading.
class CQLauncherApp {
public:
    // instance: the exe's module, which holds the resources; commandTail: the command line
    // without the program's name and the blanks behind it.
    CQLauncherApp(HINSTANCE instance, std::u16string_view commandTail)
        : m_instance(instance), m_commandTail(commandTail) {}

    // All the launcher's work; it returns when the launcher window has ended (or never started).
    void InitInstance();

private:
    HINSTANCE m_instance;
    std::u16string_view m_commandTail;
};
