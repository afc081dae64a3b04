#pragma once
// The reader's API inside qlcheck: files through the given opener, in the given code page.

#include <functional>
#include <memory>
#include <string_view>

#include "seams/ConfigFiles.h"
#include "tools/qlcheck/NotOpened.h"

namespace ql {

using FileOpener = std::function<OpenedFile(std::u16string_view path)>;

class CheckConfigFiles : public ConfigFiles {
public:
    CheckConfigFiles(FileOpener open, const CodePage& ansi) : open_(std::move(open)), ansi_(ansi) {}

    std::unique_ptr<ByteSource> OpenForReading(std::u16string_view path) override {
        OpenedFile opened = open_(path);
        if (opened.file) {
            opened_ = true;
        } else if (!opened_) {
            notOpened_ = opened.reason;
        }
        return std::move(opened.file);
    }
    const CodePage& AnsiCodePage() override { return ansi_; }

    bool opened() const noexcept { return opened_; }
    // Why the file did not open; None once it has.
    NotOpened notOpened() const noexcept { return opened_ ? NotOpened::None : notOpened_; }

private:
    FileOpener open_;
    const CodePage& ansi_;
    bool opened_ = false;
    NotOpened notOpened_ = NotOpened::NotFound;
};

}  // namespace ql
