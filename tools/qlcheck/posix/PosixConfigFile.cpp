/*
 * Opens a path as a byte source only when it is a regular file, and otherwise returns the reason.
 * The UTF-16 entry point converts the name and hands it to the byte-name one, which checks the
 * kind both before and after opening. Error numbers and file modes map to the same set of reasons.
 * Once opened, the descriptor belongs to the source object, which closes it and keeps the error of
 * a failed read.
 */
#include "tools/qlcheck/posix/PosixConfigFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "tools/qlcheck/wording/Utf8.h"

namespace ql {

namespace {

class PosixConfigFile : public ByteSource {
public:
    explicit PosixConfigFile(int fd) : fd_(fd) {}
    ~PosixConfigFile() override { ::close(fd_); }
    PosixConfigFile(const PosixConfigFile&) = delete;
    PosixConfigFile& operator=(const PosixConfigFile&) = delete;

    // Returns 0 both at the end of the file and on an error, so a caller must ask failure() to
    // tell them apart. A read interrupted by a signal is tried again, not reported.
    std::size_t Read(std::uint8_t* buffer, std::size_t size) override {
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, size);
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno == EINTR) continue;
            failure_ = ReadFailure{static_cast<std::uint32_t>(errno), FromUtf8(std::strerror(errno))};
            return 0;
        }
    }
    const ReadFailure* failure() const noexcept override { return failure_.code != 0 ? &failure_ : nullptr; }

private:
    int fd_;
    ReadFailure failure_;
};

NotOpened ReasonForError(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return NotOpened::NotFound;
        case EACCES:
        case EPERM: return NotOpened::NoPermission;
        case ELOOP: return NotOpened::LinkLoop;
        default: return NotOpened::OtherError;
    }
}

NotOpened ReasonForKind(const struct stat& info) {
    if (S_ISREG(info.st_mode)) return NotOpened::None;
    return S_ISDIR(info.st_mode) ? NotOpened::Directory : NotOpened::NotRegularFile;
}

}  // namespace

OpenedFile OpenPosixConfigFile(std::u16string_view path) {
    // A NUL inside the path would silently shorten it to another name.
    if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return NotOpened::NotFound;
    return OpenPosixFile(ToFileName(path));
}

OpenedFile OpenPosixFile(const std::string& name) {
    // Looked at before opening: opening a device can do something of its own.
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0) return ReasonForError(errno);
    if (const NotOpened kind = ReasonForKind(info); kind != NotOpened::None) return kind;
    // Non-blocking, in case the name was swapped for a FIFO since: the open must not wait.
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return ReasonForError(errno);
    // Judged again on the descriptor, which stays with the opened file even if the name now leads
    // elsewhere. A refusal closes it here, as no PosixConfigFile owns it yet.
    const NotOpened kind = ::fstat(fd, &info) == 0 ? ReasonForKind(info) : NotOpened::OtherError;
    if (kind != NotOpened::None) {
        ::close(fd);
        return kind;
    }
    return OpenedFile{std::make_unique<PosixConfigFile>(fd)};
}

}  // namespace ql
