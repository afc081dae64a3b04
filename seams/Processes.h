#pragma once
// Starting other programs and waiting for them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ql {

// How a program is started.
enum class StartKind {
    Application,  // an entry's program: the system's default error mode, its own window
    ConsoleTool,  // a system tool such as subst.exe: no console window, the launcher's error mode
};

struct StartedProcess {
    std::uintptr_t process = 0;
    std::uintptr_t thread = 0;
};

class Processes {
public:
    virtual ~Processes() = default;
    // Starts the program file applicationName (no PATH search, no extension added; relative to
    // the current directory) with commandLine as its whole command line, inheriting the
    // environment and the current directory. 0 with both handles in started, or the system
    // error number of the failed start.
    virtual std::uint32_t Start(std::u16string_view applicationName, std::u16string_view commandLine, StartKind kind,
                                StartedProcess& started) = 0;
    // Waits for the process to end, at most timeoutMs (none: no limit); true when it ended.
    virtual bool Wait(const StartedProcess& started, std::optional<std::uint32_t> timeoutMs) = 0;
    // Closes the process handle, then the thread handle.
    virtual void Close(const StartedProcess& started) = 0;
    // The folder of the system's own programs, without a trailing backslash; empty if unknown.
    virtual std::u16string SystemDirectory() = 0;
};

}  // namespace ql
