#pragma once
// In-memory files for the configuration reader: a ByteSource over bytes, and a ConfigFiles
// whose file system is a map of paths to bytes.

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "seams/ConfigFiles.h"

namespace ql::testing {

// Gives the bytes in reads of at most maxRead bytes; after failAfter bytes it fails (returns
// 0 and tells why) once, as a read error mid-file would, and would then go on.
class FakeByteSource : public ByteSource {
public:
    explicit FakeByteSource(std::string_view bytes, std::size_t maxRead = SIZE_MAX, std::size_t failAfter = SIZE_MAX)
        : bytes_(bytes), maxRead_(maxRead), failAfter_(failAfter) {}

    std::size_t Read(std::uint8_t* buffer, std::size_t size) override {
        failure_.reset();
        if (position_ == failAfter_ && !failed_) {
            failed_ = true;
            failure_ = ReadFailure{kFailureCode, u"Input/output error"};
            return 0;
        }
        std::size_t n = std::min({size, maxRead_, bytes_.size() - position_});
        if (!failed_ && failAfter_ > position_) n = std::min(n, failAfter_ - position_);
        std::memcpy(buffer, bytes_.data() + position_, n);
        position_ += n;
        return n;
    }
    const ReadFailure* failure() const noexcept override { return failure_ ? &*failure_ : nullptr; }

    static constexpr std::uint32_t kFailureCode = 5;

private:
    std::optional<ReadFailure> failure_;
    std::string_view bytes_;
    std::size_t maxRead_;
    std::size_t failAfter_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

class FakeConfigFiles : public ConfigFiles {
public:
    void AddFile(std::u16string path, std::string bytes) { files_[std::move(path)] = std::move(bytes); }

    std::unique_ptr<ByteSource> OpenForReading(std::u16string_view path) override {
        openedPaths.emplace_back(path);
        const auto file = files_.find(std::u16string(path));
        if (file == files_.end()) return nullptr;
        return std::make_unique<FakeByteSource>(file->second);
    }
    const CodePage& AnsiCodePage() override { return codePage ? *codePage : Windows1252(); }

    std::vector<std::u16string> openedPaths;
    const CodePage* codePage = nullptr;  // the system's ANSI code page; none: Windows-1252

private:
    std::map<std::u16string, std::string> files_;
};

}  // namespace ql::testing
