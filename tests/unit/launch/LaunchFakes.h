/*
 * Lets launch code run in memory, with no real delay and no effect on the machine. A test sets the
 * public fields to script results, runs the code, then reads the log and the recorded state. The
 * fakes hold references to the CallLog, and FakeSleeper also to the FakeClock, so these must
 * outlive them. Within the fakes only a sleep moves the clock, which makes elapsed times in trace
 * lines exact sums of the pauses. Lookup keys such as paths and device names are strings in the
 * form Narrow gives.
 */
#pragma once
// Recording fakes of the launch seams. Every fake writes into one shared CallLog, so a test
// states the whole expected call sequence across display, processes, windows and pauses.

#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "seams/Clock.h"
#include "seams/CurrentDirectory.h"
#include "seams/Display.h"
#include "seams/LauncherShowState.h"
#include "seams/Processes.h"
#include "seams/Sleeper.h"
#include "seams/TraceSink.h"
#include "seams/WindowMessaging.h"

namespace ql::test {

// ASCII as is, every other unit as \u{XXXX}, so logs compare as plain strings.
inline std::string Narrow(std::u16string_view text) {
    std::string out;
    // Works on UTF-16 units, not characters, so a character outside the basic plane comes out as
    // two escapes, one for each surrogate.
    for (const char16_t unit : text) {
        if (unit < 0x80) {
            out += static_cast<char>(unit);
        } else {
            // An escape takes eight characters and the terminator, as a unit never needs more than
            // four hex digits.
            char escaped[16];
            std::snprintf(escaped, sizeof escaped, "\\u{%04X}", static_cast<unsigned>(unit));
            out += escaped;
        }
    }
    return out;
}

struct CallLog {
    std::vector<std::string> calls;
    void Add(std::string call) { calls.push_back(std::move(call)); }
};

class FakeClock : public Clock {
public:
    std::uint32_t NowMs() override { return now; }
    std::uint32_t now = 0;
};

// Pauses only advance the fake clock.
class FakeSleeper : public Sleeper {
public:
    FakeSleeper(CallLog& log, FakeClock& clock) : log_(log), clock_(clock) {}
    void SleepMs(std::uint32_t milliseconds) override {
        log_.Add("sleep " + std::to_string(milliseconds));
        // Unsigned addition wraps at 2^32 like a tick counter, so a test can start the clock just
        // below the wrap.
        clock_.now += milliseconds;
    }

private:
    CallLog& log_;
    FakeClock& clock_;
};

class FakeTraceSink : public TraceSink {
public:
    void Write(std::u16string_view line) override { lines.push_back(Narrow(line)); }
    std::vector<std::string> lines;
};

// Stands for the platform's whole mode record: settings the core must never touch.
struct FakeModeRecord {
    int refreshHz = 0;
    int positionX = 0;
};

// Holds the current mode of each device and a list of every mode passed to ChangeMode. The
// platform record travels inside the mode, so a test can tell whether its settings came back
// unaltered.
class FakeDisplay : public Display {
public:
    explicit FakeDisplay(CallLog& log) : log_(log) {}

    void AddDevice(std::u16string name, std::uint32_t stateFlags) { devices.push_back({std::move(name), stateFlags}); }
    // The device's current mode, with a platform record of refresh 75 Hz at x = 1280.
    void SetCurrentMode(const std::string& name, std::uint32_t width, std::uint32_t height, std::uint32_t bits = 32) {
        modes[name] = DisplayMode{width, height, bits, FakeModeRecord{75, 1280}};
    }

    bool GetDevice(std::uint32_t index, DisplayDevice& device) override {
        // False for the first index past the list ends a caller's enumeration; the output is left
        // untouched.
        if (index >= devices.size()) return false;
        device = devices[index];
        return true;
    }
    bool ReadCurrentMode(std::u16string_view deviceName, DisplayMode& mode) override {
        // Logged before the lookup, so a read that fails still appears in the sequence.
        log_.Add("read mode " + Narrow(deviceName));
        const auto found = modes.find(Narrow(deviceName));
        if (found == modes.end()) return false;
        mode = found->second;
        return true;
    }
    std::int32_t ChangeMode(std::u16string_view deviceName, const DisplayMode& mode, ModeChange change) override {
        const bool apply = change == ModeChange::Apply;
        log_.Add((apply ? "change mode " : "test mode ") + Narrow(deviceName) + " " + std::to_string(mode.width) + "x" +
                 std::to_string(mode.height));
        changes.push_back(mode);
        // A tested or refused mode is recorded in changes but does not take effect, so the next
        // read still gives the old mode. The same changeResult answers tests and real changes.
        if (apply && changeResult == kDisplayChangeSuccessful) modes[Narrow(deviceName)] = mode;
        return changeResult;
    }
    void BroadcastDisplayChange(std::uintptr_t wParam, std::intptr_t lParam) override {
        char text[64];
        std::snprintf(text, sizeof text, "broadcast WM_DISPLAYCHANGE %u 0x%08X", static_cast<unsigned>(wParam),
                      static_cast<unsigned>(lParam));
        log_.Add(text);
    }

    std::vector<DisplayDevice> devices;
    std::map<std::string, DisplayMode> modes;
    std::vector<DisplayMode> changes;
    std::int32_t changeResult = kDisplayChangeSuccessful;

private:
    CallLog& log_;
};

constexpr std::uint32_t kErrorFileNotFound = 2;
constexpr std::uint32_t kErrorPathNotFound = 3;

class FakeProcesses : public Processes {
public:
    explicit FakeProcesses(CallLog& log) : log_(log) {}

    // Logs the attempt first, so failed starts show up too. Only a console tool gets the " tool"
    // suffix, which lets a test tell the two start kinds apart.
    std::uint32_t Start(std::u16string_view applicationName, std::u16string_view commandLine, StartKind kind,
                        StartedProcess& started) override {
        const std::string path = Narrow(applicationName);
        log_.Add("start " + path + " [" + Narrow(commandLine) + "]" + (kind == StartKind::ConsoleTool ? " tool" : ""));
        // Errors are looked up and not used up: a listed path fails at each start until the test
        // removes it.
        const auto error = startErrors.find(path);
        if (error != startErrors.end()) return error->second;
        // Braced initialisers are evaluated left to right, so the first start gets handles 101 and
        // 102 and the next 103 and 104. Handles are not reused, which keeps runningPaths
        // unambiguous.
        started = {++lastHandle, ++lastHandle};
        runningPaths[started.process] = path;
        return 0;
    }
    bool Wait(const StartedProcess& started, std::optional<std::uint32_t> timeoutMs) override {
        // No value means an unlimited wait, while a value of 0 is a real limit and is logged as
        // "wait 0 ms".
        log_.Add(timeoutMs ? "wait " + std::to_string(*timeoutMs) + " ms" : "wait no limit");
        // Returns at once; false reports a program still running. The limit does not enter into
        // the result, only the program's path does.
        return longRunning.count(runningPaths[started.process]) == 0;
    }
    void Close(const StartedProcess& started) override {
        // Both handles are kept, so a test can check that neither the process nor the thread
        // handle was forgotten.
        closedHandles.push_back(started.process);
        closedHandles.push_back(started.thread);
        log_.Add("close");
    }
    std::u16string SystemDirectory() override { return systemDirectory; }

    std::map<std::string, std::uint32_t> startErrors;  // program path -> error of its start
    std::set<std::string> longRunning;                 // program paths that outlive any limit
    std::u16string systemDirectory = u"C:\\WINDOWS\\system32";
    std::vector<std::uintptr_t> closedHandles;

private:
    CallLog& log_;
    std::uintptr_t lastHandle = 100;
    std::map<std::uintptr_t, std::string> runningPaths;
};

class FakeCurrentDirectory : public CurrentDirectory {
public:
    explicit FakeCurrentDirectory(CallLog& log) : log_(log) {}
    bool Set(std::u16string_view directory) override {
        log_.Add("cd " + Narrow(directory));
        // A refused directory is logged but leaves current as it was.
        if (missing.count(Narrow(directory)) != 0) return false;
        current = Narrow(directory);
        return true;
    }
    std::set<std::string> missing;
    std::string current = "C:\\start";

private:
    CallLog& log_;
};

// A desktop with the companion window (handle 7) and its Edit child (handle 9).
class FakeWindowMessaging : public WindowMessaging {
public:
    explicit FakeWindowMessaging(CallLog& log) : log_(log) {}
    WindowHandle FindTopLevelWindow(std::u16string_view title) override {
        log_.Add("find window " + Narrow(title));
        return title == u"Launch" ? companion : kNoWindow;
    }
    WindowHandle FindChildByClass(WindowHandle parent, std::u16string_view className) override {
        log_.Add("find child " + Narrow(className) + " of " + std::to_string(parent));
        // Asking under another parent or for another class finds nothing, so the child is reached
        // only through the companion's own handle.
        return parent == companion && className == u"Edit" ? editChild : kNoWindow;
    }
    bool Post(WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override {
        char text[64];
        std::snprintf(text, sizeof text, "post %u 0x%X %u %d", static_cast<unsigned>(window),
                      static_cast<unsigned>(message), static_cast<unsigned>(wParam), static_cast<int>(lParam));
        // Written before the result is chosen, so each retry leaves its own line.
        log_.Add(text);
        if (postResults.empty()) return true;
        const bool result = postResults.front();
        postResults.pop_front();
        return result;
    }
    // Setting either handle to kNoWindow takes that window off the desktop.
    WindowHandle companion = 7;
    WindowHandle editChild = 9;
    std::deque<bool> postResults;  // results of the next posts; success once empty

private:
    CallLog& log_;
};

// Keeps no window state: what matters to the tests is where these calls fall among the others in
// the log.
class FakeLauncherShowState : public LauncherShowState {
public:
    explicit FakeLauncherShowState(CallLog& log) : log_(log) {}
    void Minimise() override { log_.Add("window minimise"); }
    void BringToForeground() override { log_.Add("window foreground"); }
    void Restore() override { log_.Add("window restore"); }
    void ShowMaximised() override { log_.Add("window maximise"); }

private:
    CallLog& log_;
};

}  // namespace ql::test
