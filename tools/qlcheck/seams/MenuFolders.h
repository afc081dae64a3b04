#pragma once
// What a run over many menus asks of the system about the names it was given: which are
// folders, the menu files in a folder, and which names lead to the same file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ql {

// The same file, however it was named (through a link, or with other letters or separators).
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    friend bool operator<(const FileIdentity& a, const FileIdentity& b) {
        return a.volume != b.volume ? a.volume < b.volume : a.file < b.file;
    }
};

struct FolderListing {
    bool listed = false;
    std::string problem;                // not listed: why, in words (UTF-8)
    std::vector<std::u16string> paths;  // its menu files and folders, by name, at most `keep` of them
    std::size_t more = 0;               // past `keep`, only counted
};

class MenuFolders {
public:
    virtual ~MenuFolders() = default;
    // True for a name that leads to a folder (also through a link).
    virtual bool IsFolder(std::u16string_view name) = 0;
    // The menu files (IsMenuFileName) and the folders directly in the folder, as paths to
    // open; the first `keep` by name, and a count of the rest, so a folder of any size costs
    // `keep` names. Hidden names (starting with a dot) are left out.
    virtual FolderListing List(std::u16string_view folder, std::size_t keep) = 0;
    // None when the system cannot tell (such as a file that is missing).
    virtual std::optional<FileIdentity> Identity(std::u16string_view name) = 0;
};

// The names a folder's menu files have: ending in .txt or .ini, in any case.
bool IsMenuFileName(std::u16string_view name);

// Keeps the `keep` smallest of the names it is given, and counts the others, so that a
// folder's listing stays small whatever its size; the names come out sorted.
class SmallestNames {
public:
    explicit SmallestNames(std::size_t keep) : keep_(keep) {}
    void Add(std::u16string name);
    std::vector<std::u16string> Take(std::size_t& more) &&;

private:
    std::size_t keep_;
    std::vector<std::u16string> heap_;  // the largest kept name on top
    std::size_t more_ = 0;
};

}  // namespace ql
