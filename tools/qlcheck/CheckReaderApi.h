#pragma once
// The reader's API inside qlcheck: files through the given opener, and no window, so
// the background brush is only noted (the reader keeps its colour in LauncherConfig).

#include <functional>
#include <memory>
#include <string_view>

#include "config/ReaderApi.h"

namespace ql {

using FileOpener = std::function<std::unique_ptr<ByteSource>(std::u16string_view path)>;

class CheckReaderApi : public ReaderApi {
public:
    explicit CheckReaderApi(FileOpener open) : open_(std::move(open)) {}

    std::unique_ptr<ByteSource> OpenForReading(std::u16string_view path) override {
        std::unique_ptr<ByteSource> file = open_(path);
        opened_ = opened_ || file != nullptr;
        return file;
    }
    void MakeBackgroundBrush(Rgb) override {}

    bool opened() const noexcept { return opened_; }

private:
    FileOpener open_;
    bool opened_ = false;
};

}  // namespace ql
