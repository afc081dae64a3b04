#pragma once
// Folders and file identities for qlcheck.exe, through the calls Windows XP already has.

#include "tools/qlcheck/seams/MenuFolders.h"

namespace ql::win32 {

class Win32MenuFolders final : public MenuFolders {
public:
    bool IsFolder(std::u16string_view name) override;
    FolderListing List(std::u16string_view folder, std::size_t keep) override;
    std::optional<FileIdentity> Identity(std::u16string_view name) override;
};

}  // namespace ql::win32
