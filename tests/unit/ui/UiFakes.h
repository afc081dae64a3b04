#pragma once
// Recording fakes of the window-side seams; all of them write into one call log so that a
// test states the expected sequence across controls, other windows and pauses.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "launch/Sleeper.h"
#include "launch/WindowApi.h"
#include "ui/FileSystem.h"
#include "ui/LauncherWindow.h"

namespace ql::test {

inline std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

using CallLog = std::vector<std::string>;

class FakeFileSystem : public FileSystem {
public:
    bool PathExists(std::u16string_view path) override {
        asked.push_back(Narrow(path));
        return existing.count(Narrow(path)) != 0;
    }
    std::set<std::string> existing;
    std::vector<std::string> asked;
};

// Controls with sizes; bitmap files that "load" are those listed in loadable, and each load
// gets a fresh handle.
class FakeLauncherWindow : public LauncherWindow {
public:
    explicit FakeLauncherWindow(CallLog& log) : log_(log) {}

    std::optional<PixelSize> ControlSize(int controlId) override {
        const auto found = sizes.find(controlId);
        if (found == sizes.end()) return std::nullopt;
        return found->second;
    }
    ImageHandle LoadBitmapFile(std::u16string_view path, PixelSize size, bool monochrome) override {
        log_.push_back("load " + Narrow(path) + " " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                       (monochrome ? " mono" : ""));
        return loadable.count(Narrow(path)) ? ++lastImage : kNoImage;
    }
    void SetControlImage(int controlId, ImageControl kind, ImageHandle image) override {
        log_.push_back(std::string(kind == ImageControl::Button ? "BM_SETIMAGE " : "STM_SETIMAGE ") +
                       std::to_string(controlId) + " #" + std::to_string(image));
    }
    void DisableControl(int controlId) override { log_.push_back("disable " + std::to_string(controlId)); }
    void HideControl(int controlId) override { log_.push_back("hide " + std::to_string(controlId)); }
    void SetControlText(int controlId, std::u16string_view text) override {
        log_.push_back("text " + std::to_string(controlId) + " '" + Narrow(text) + "'");
    }
    void ShowErrorBox(std::u16string_view text, std::u16string_view caption) override {
        log_.push_back("box '" + Narrow(text) + "' '" + Narrow(caption) + "'");
    }
    void EndWindow(int result) override { log_.push_back("end " + std::to_string(result)); }

    std::map<int, PixelSize> sizes;
    std::set<std::string> loadable;
    ImageHandle lastImage = 0;

private:
    CallLog& log_;
};

class FakeWindowApi : public WindowApi {
public:
    explicit FakeWindowApi(CallLog& log) : log_(log) {}
    WindowHandle FindTopLevelWindow(std::u16string_view title) override {
        log_.push_back("find '" + Narrow(title) + "'");
        return companion;
    }
    WindowHandle FindChildByClass(WindowHandle, std::u16string_view className) override {
        log_.push_back("find child '" + Narrow(className) + "'");
        return editChild;
    }
    bool PostMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override {
        log_.push_back("post " + std::to_string(window) + " " + std::to_string(message) + " " + std::to_string(wParam) +
                       " " + std::to_string(lParam));
        return postsSucceed;
    }
    WindowHandle companion = kNoWindow;
    WindowHandle editChild = kNoWindow;
    bool postsSucceed = true;

private:
    CallLog& log_;
};

class FakeSleeper : public Sleeper {
public:
    explicit FakeSleeper(CallLog& log) : log_(log) {}
    void SleepMs(std::uint32_t milliseconds) override { log_.push_back("sleep " + std::to_string(milliseconds)); }

private:
    CallLog& log_;
};

}  // namespace ql::test
