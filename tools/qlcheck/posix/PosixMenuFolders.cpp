#include "tools/qlcheck/posix/PosixMenuFolders.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

#include "tools/qlcheck/wording/Utf8.h"

namespace ql {

namespace {

struct CloseFolder {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

}  // namespace

bool PosixMenuFolders::IsFolder(std::u16string_view name) {
    struct stat info {};
    return ::stat(ToFileName(name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

FolderListing PosixMenuFolders::List(std::u16string_view folder, std::size_t keep) {
    FolderListing listing;
    std::string base = ToFileName(folder);
    const std::unique_ptr<DIR, CloseFolder> entries(::opendir(base.c_str()));
    if (!entries) {
        listing.problem = std::strerror(errno);
        return listing;
    }
    if (base.empty() || base.back() != '/') base += '/';
    SmallestNames names(keep);
    for (;;) {
        errno = 0;  // readdir's end and its error look alike but for errno
        const dirent* entry = ::readdir(entries.get());
        if (entry == nullptr) break;
        const std::string_view name = entry->d_name;
        if (name.empty() || name.front() == '.') continue;
        // Folders are listed too, each to be named in the summary; the type costs a stat only
        // where the folder's file system does not give it.
        bool folder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK)
            folder = IsFolder(FromFileName(base + std::string(name)));
        if (folder || IsMenuFileName(FromFileName(name))) names.Add(FromFileName(base + std::string(name)));
    }
    if (errno != 0) {
        listing.problem = std::strerror(errno);
        return listing;
    }
    listing.listed = true;
    listing.paths = std::move(names).Take(listing.more);
    return listing;
}

std::optional<FileIdentity> PosixMenuFolders::Identity(std::u16string_view name) {
    struct stat info {};
    if (::stat(ToFileName(name).c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

}  // namespace ql
