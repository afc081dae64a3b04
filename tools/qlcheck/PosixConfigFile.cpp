/*
 * Opens a menu file by its UTF-8 name and hands it out as a byte source that owns the descriptor
 * and closes it when destroyed.
 */
#include "tools/qlcheck/PosixConfigFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "tools/qlcheck/Utf8.h"

namespace ql {

namespace {

class PosixConfigFile : public ByteSource {
public:
    explicit PosixConfigFile(int fd) : fd_(fd) {}
    ~PosixConfigFile() override { ::close(fd_); }
    PosixConfigFile(const PosixConfigFile&) = delete;
    PosixConfigFile& operator=(const PosixConfigFile&) = delete;

    std::size_t Read(std::uint8_t* buffer, std::size_t size) override {
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, size);
            if (got >= 0) return static_cast<std::size_t>(got);
            // A signal that arrives before any byte gives EINTR and the read is repeated; without
            // the loop it would look like the end of the file.
            if (errno != EINTR) return 0;  // a read error ends the file
        }
    }

private:
    int fd_;
};

}  // namespace

std::unique_ptr<ByteSource> OpenPosixConfigFile(std::u16string_view path) {
    // A NUL inside the path would silently shorten it to another name.
    if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return nullptr;
    const std::string utf8 = ToUtf8(path);
    const int fd = ::open(utf8.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    // Asks about the open descriptor rather than the path, so the answer is about the very file
    // that will be read.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<PosixConfigFile>(fd);
}

}  // namespace ql
