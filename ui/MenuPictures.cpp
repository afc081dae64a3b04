#include "ui/MenuPictures.h"

#include <algorithm>

namespace ql {

namespace {

void AddOnce(std::vector<std::u16string>& paths, std::u16string_view path) {
    if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end()) paths.emplace_back(path);
}

}  // namespace

std::vector<std::u16string> MenuPictures(const MenuReading& reading) {
    std::vector<std::u16string> paths;
    // The Close picture and the banner are shown while the file is read, the entries' pictures
    // once it has been read.
    for (const MenuReading::Call& call : reading.calls()) {
        if (call.kind == MenuReading::Call::Kind::CloseImage || call.kind == MenuReading::Call::Kind::BannerImage) {
            AddOnce(paths, call.text.view());
        }
    }
    for (const LaunchEntry& entry : reading.entries()) AddOnce(paths, entry.imagePath.view());
    return paths;
}

}  // namespace ql
