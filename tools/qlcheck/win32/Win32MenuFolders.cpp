/*
 * Answers questions about folders and files by name through Win32 calls and keeps no state between
 * them. A name with an embedded NUL never reaches a file call, since a C string would end at the
 * NUL and name something else. List gathers the subfolders and menu files of one folder and gives
 * either a complete listing or a problem, while Identity lets a caller tell whether two names lead
 * to the same file.
 */
#include "tools/qlcheck/win32/Win32MenuFolders.h"

#include <windows.h>

#include <string>

#include "win32/framework/Handle.h"
#include "win32/platform/WideText.h"

namespace ql::win32 {

namespace {

bool HasNul(std::u16string_view name) { return name.find(u'\0') != std::u16string_view::npos; }

// Why a folder could not be listed, in the words the native qlcheck uses for the same.
std::string ListingProblem(DWORD error) {
    switch (error) {
        case ERROR_ACCESS_DENIED: return "Permission denied";
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return "No such file or directory";
        default: return "Windows error " + std::to_string(error);
    }
}

}  // namespace

bool Win32MenuFolders::IsFolder(std::u16string_view name) {
    if (name.empty() || HasNul(name)) return false;
    const DWORD attributes = GetFileAttributesW(WideCopy(name).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

FolderListing Win32MenuFolders::List(std::u16string_view folder, std::size_t keep) {
    FolderListing listing;
    std::u16string base(folder);
    // A separator is added only where one is needed: "D:\menus" becomes "D:\menus\", but "D:"
    // stays, because "D:\" would mean the root instead of the drive's current folder. An empty
    // name searches the current folder.
    if (!base.empty() && base.back() != u'\\' && base.back() != u'/' && base.back() != u':') base += u'\\';
    WIN32_FIND_DATAW found{};
    const CFindHandle search(HasNul(folder) ? INVALID_HANDLE_VALUE
                                            : FindFirstFileW(WideCopy(base + u"*").c_str(), &found));
    if (!search) {
        listing.problem = ListingProblem(GetLastError());
        return listing;
    }
    SmallestNames names(keep);
    do {
        const std::u16string_view name = AsUtf16(found.cFileName);
        // Drops "." and ".." along with other dot names; continue still runs the FindNextFileW in
        // the loop condition.
        if (name.empty() || name.front() == u'.') continue;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || IsMenuFileName(name)) {
            names.Add(base + std::u16string(name));
        }
    } while (FindNextFileW(search.get(), &found));
    // Read directly after FindNextFileW failed, before another call can replace it. Any error but
    // the normal end discards the names gathered so far.
    const DWORD error = GetLastError();
    if (error != ERROR_NO_MORE_FILES) {
        listing.problem = ListingProblem(error);
        return listing;
    }
    listing.listed = true;
    listing.paths = std::move(names).Take(listing.more);
    return listing;
}

std::optional<FileIdentity> Win32MenuFolders::Identity(std::u16string_view name) {
    if (name.empty() || HasNul(name)) return std::nullopt;
    // No access asked for, and shared with everyone: only the file's identity is read, from
    // a file or a folder, without disturbing a program that holds it.
    const CFileHandle file(CreateFileW(WideCopy(name).c_str(), 0,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(file.get(), &info) != 0;
    if (!known) return std::nullopt;
    // The high half moves up 32 bits: high 1 and low 5 give 0x100000005.
    return FileIdentity{info.dwVolumeSerialNumber,
                        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

}  // namespace ql::win32
