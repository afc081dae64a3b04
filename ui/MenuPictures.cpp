#include "ui/MenuPictures.h"

#include <algorithm>

#include "config/ConfigurationReader.h"

namespace ql {

namespace {

void AddOnce(std::vector<std::u16string>& paths, std::u16string_view path) {
    if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end()) paths.emplace_back(path);
}

// Takes note of the pictures the reader would show and of nothing else.
class PictureRecorder final : public LauncherView {
public:
    explicit PictureRecorder(std::vector<std::u16string>& paths) : paths_(paths) {}
    void SetCaptionText(std::u16string_view) override {}
    void SetCloseText(std::u16string_view) override {}
    void ShowCloseImage(std::u16string_view path) override { AddOnce(paths_, path); }
    void ShowBannerImage(std::u16string_view path) override { AddOnce(paths_, path); }
    void SetEntryTitle(std::int32_t, std::u16string_view) override {}
    void ReportMissingConfiguration(std::u16string_view) override {}

private:
    std::vector<std::u16string>& paths_;
};

}  // namespace

std::vector<std::u16string> MenuPictures(std::u16string_view commandTail, ConfigFiles& files) {
    std::vector<std::u16string> paths;
    PictureRecorder recorder(paths);
    LaunchEntries entries;
    LauncherConfig config;
    // The Close picture and the banner are shown while the file is read, the entries' pictures
    // once it has been read.
    LoadConfiguration(commandTail, recorder, files, entries, config);
    for (const LaunchEntry& entry : entries) AddOnce(paths, entry.imagePath.view());
    return paths;
}

}  // namespace ql
