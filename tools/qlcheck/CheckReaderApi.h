#pragma once
// The reader's API inside qlcheck: files through the given opener, in the given code page,
// and no window, so the background brush is only noted (the reader keeps its colour in
// LauncherConfig) and passed to whoever draws the window.

#include <functional>
#include <memory>
#include <string_view>

#include "config/ReaderApi.h"
#include "tools/qlcheck/NotOpened.h"

namespace ql {

using FileOpener = std::function<OpenedFile(std::u16string_view path)>;

class CheckReaderApi : public ReaderApi {
public:
    using BackgroundUse = std::function<void(Rgb colour)>;
    CheckReaderApi(FileOpener open, const CodePage& ansi, BackgroundUse background = {})
        : open_(std::move(open)), ansi_(ansi), background_(std::move(background)) {}

    std::unique_ptr<ByteSource> OpenForReading(std::u16string_view path) override {
        OpenedFile opened = open_(path);
        if (opened.file) {
            opened_ = true;
        } else if (!opened_) {
            notOpened_ = opened.reason;
        }
        return std::move(opened.file);
    }
    void MakeBackgroundBrush(Rgb colour) override {
        if (background_) background_(colour);
    }
    const CodePage& AnsiCodePage() override { return ansi_; }

    bool opened() const noexcept { return opened_; }
    // Why the file did not open; None once it has.
    NotOpened notOpened() const noexcept { return opened_ ? NotOpened::None : notOpened_; }

private:
    FileOpener open_;
    const CodePage& ansi_;
    BackgroundUse background_;
    bool opened_ = false;
    NotOpened notOpened_ = NotOpened::NotFound;
};

}  // namespace ql
