/*
 * Creates or empties the file, writes the bytes in a loop, and removes the name if a write or the
 * close fails.
 */
#include "tools/qlcheck/posix/PosixWholeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "tools/qlcheck/wording/Utf8.h"

namespace ql {

bool WritePosixWholeFile(std::u16string_view path, std::string_view bytes, std::string& reason) {
    const std::string name = ToFileName(path);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    int error = 0;
    // One write may take only part: of 10 bytes, if 4 went, the next starts at offset 4 with 6
    // left. EINTR changes neither done nor error, so the same piece is retried.
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote > 0) done += static_cast<std::size_t>(wrote);
        if (wrote < 0 && errno != EINTR) error = errno;
    }
    // Closing can report a late write error; an earlier one is kept.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0) return true;
    reason = std::strerror(error);
    ::unlink(name.c_str());
    return false;
}

}  // namespace ql
