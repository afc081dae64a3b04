#include "tools/qlcheck/win32/Win32MenuFile.h"

#include <windows.h>

#include <utility>

#include "win32/framework/Handle.h"
#include "win32/platform/WideText.h"
#include "win32/platform/Win32ConfigFiles.h"

namespace ql::win32 {

namespace {

NotOpened ReasonForError(DWORD error, std::u16string_view path) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME: return NotOpened::NotFound;
        case ERROR_ACCESS_DENIED: {
            // A directory does not open as a file and says "access denied".
            const DWORD attributes = GetFileAttributesW(WideCopy(path).c_str());
            const bool directory =
                attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
            return directory ? NotOpened::Directory : NotOpened::NoPermission;
        }
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return NotOpened::InUse;
        case ERROR_CANT_RESOLVE_FILENAME: return NotOpened::LinkLoop;
        default: return NotOpened::OtherError;
    }
}

}  // namespace

OpenedFile OpenMenuFile(std::u16string_view path) {
    CFileHandle file = OpenConfigFileHandle(path);
    if (!file) return ReasonForError(GetLastError(), path);
    // A device, pipe or console is closed again unread: reading one could wait forever.
    if (GetFileType(file.get()) != FILE_TYPE_DISK) return NotOpened::NotRegularFile;
    return OpenedFile{ReadConfigFile(std::move(file))};
}

}  // namespace ql::win32
