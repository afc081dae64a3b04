#pragma once
#include <string_view>

namespace ql {

// What the launcher asks of the file system before anything is launched.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // True when a file or directory of this name exists.
    virtual bool PathExists(std::u16string_view path) = 0;
};

}  // namespace ql
