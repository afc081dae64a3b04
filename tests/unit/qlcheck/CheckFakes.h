#pragma once
// A file system and a system probe for qlcheck tests, and a way to run a check on bytes.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ConfigFakes.h"
#include "tools/qlcheck/Qlcheck.h"
#include "tools/qlcheck/RecordingView.h"

namespace ql::testing {

// The start of a 1 x 1 bitmap file: file header, then the info header's size, width and height.
inline const std::string kBitmapStart =
    std::string("BM") + std::string(12, '\0') + std::string("\x28\0\0\0\1\0\0\0\1\0\0\0", 12);

// Paths that exist, by kind; a file's bytes are what ReadStart sees. Any other path is missing.
class FakeCheckFileSystem : public CheckFileSystem {
public:
    FakeCheckFileSystem& File(std::u16string path, std::string bytes = kBitmapStart) {
        paths_[std::move(path)] = {PathKind::File, std::move(bytes)};
        return *this;
    }
    FakeCheckFileSystem& Directory(std::u16string path) {
        paths_[std::move(path)] = {PathKind::Directory, {}};
        return *this;
    }
    FakeCheckFileSystem& NotCheckable(std::u16string path) {
        paths_[std::move(path)] = {PathKind::NotCheckable, {}};
        return *this;
    }
    // A path the system will not tell about, as for a user without the rights.
    FakeCheckFileSystem& Refused(std::u16string path, PathKind why) {
        paths_[std::move(path)] = {why, {}};
        return *this;
    }
    // A file that exists but may not be read.
    FakeCheckFileSystem& Unreadable(std::u16string path) {
        paths_[path] = {PathKind::File, {}};
        unreadable_.push_back(std::move(path));
        return *this;
    }

    PathKind Kind(std::u16string_view path) override {
        asked.emplace_back(path);
        const auto found = paths_.find(std::u16string(path));
        return found == paths_.end() ? PathKind::Missing : found->second.first;
    }
    std::string ReadStart(std::u16string_view path, std::size_t count) override {
        const auto found = paths_.find(std::u16string(path));
        return found == paths_.end() ? std::string() : found->second.second.substr(0, count);
    }
    bool MayRead(std::u16string_view path) override {
        return std::find(unreadable_.begin(), unreadable_.end(), path) == unreadable_.end();
    }

    std::vector<std::u16string> asked;

private:
    std::map<std::u16string, std::pair<PathKind, std::string>> paths_;
    std::vector<std::u16string> unreadable_;
};

// Refuses the listed modes and records every question.
class FakeSystemProbe : public SystemProbe {
public:
    std::optional<ModeTest> TestScreenMode(std::int32_t width, std::int32_t height) override {
        asked.emplace_back(width, height);
        for (const auto& mode : refused) {
            if (mode == std::make_pair(width, height)) return ModeTest{false, -2};
        }
        return ModeTest{true, 0};
    }
    std::optional<std::u16string> DriveKTarget() override { return driveK; }

    std::vector<std::pair<std::int32_t, std::int32_t>> refused;
    std::vector<std::pair<std::int32_t, std::int32_t>> asked;
    std::optional<std::u16string> driveK;
};

// Checks the bytes as the menu file "menu.txt".
inline std::unique_ptr<CheckResult> CheckBytes(const std::string& bytes, CheckFileSystem& files,
                                               SystemProbe* probe = nullptr, PictureDecoder* pictures = nullptr) {
    FakeConfigFiles api;
    api.AddFile(u"menu.txt", bytes);
    QlcheckSystem system{[&](std::u16string_view path) { return api.OpenForReading(path); }, files, probe};
    system.pictures = pictures;
    RecordingView view;
    return CheckMenu(u"-f \"menu.txt\"", system, view);
}

}  // namespace ql::testing
