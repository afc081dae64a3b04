#pragma once
// Folders and file identities for the native qlcheck: names as the system takes them (any
// bytes, through FromFileName), with '/' between a folder and its files.

#include "tools/qlcheck/seams/MenuFolders.h"

namespace ql {

class PosixMenuFolders final : public MenuFolders {
public:
    bool IsFolder(std::u16string_view name) override;
    FolderListing List(std::u16string_view folder, std::size_t keep) override;
    std::optional<FileIdentity> Identity(std::u16string_view name) override;
};

}  // namespace ql
