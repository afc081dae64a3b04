#pragma once
// The process-wide current directory, which started programs inherit.

#include <string_view>

namespace ql {

class CurrentDirectory {
public:
    virtual ~CurrentDirectory() = default;
    // True when the directory exists and is now current; otherwise the old one stays.
    virtual bool Set(std::u16string_view directory) = 0;
};

}  // namespace ql
