#pragma once
// Recording fakes of the launcher window's seams. They write into the launch tests' call log,
// whose window and pause fakes these tests share, so one log states the whole sequence.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../launch/LaunchFakes.h"
#include "seams/FileSystem.h"
#include "seams/LauncherControls.h"

namespace ql::test {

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
class FakeLauncherControls : public LauncherControls {
public:
    explicit FakeLauncherControls(CallLog& log) : log_(log) {}

    std::optional<PixelSize> ControlSize(int controlId) override {
        const auto found = sizes.find(controlId);
        if (found == sizes.end()) return std::nullopt;
        return found->second;
    }
    ImageHandle LoadPicture(int, ImageControl, std::u16string_view path, PixelSize size, bool monochrome) override {
        log_.Add("load " + Narrow(path) + " " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                 (monochrome ? " mono" : ""));
        return loadable.count(Narrow(path)) ? ++lastImage : kNoImage;
    }
    void SetControlImage(int controlId, ImageControl kind, ImageHandle image) override {
        log_.Add(std::string(kind == ImageControl::Button ? "BM_SETIMAGE " : "STM_SETIMAGE ") +
                 std::to_string(controlId) + " #" + std::to_string(image));
    }
    void DisableControl(int controlId) override { log_.Add("disable " + std::to_string(controlId)); }
    void HideControl(int controlId) override { log_.Add("hide " + std::to_string(controlId)); }
    void SetControlText(int controlId, std::u16string_view text) override {
        log_.Add("text " + std::to_string(controlId) + " '" + Narrow(text) + "'");
    }
    void ShowErrorBox(std::u16string_view text, std::u16string_view caption) override {
        log_.Add("box '" + Narrow(text) + "' '" + Narrow(caption) + "'");
    }
    void EndWindow(int result) override { log_.Add("end " + std::to_string(result)); }

    std::map<int, PixelSize> sizes;
    std::set<std::string> loadable;
    ImageHandle lastImage = 0;

private:
    CallLog& log_;
};

}  // namespace ql::test
