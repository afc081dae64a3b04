#pragma once
// What the configuration reader needs of the platform: the file and its code page.

#include <memory>
#include <string_view>

#include "seams/ByteSource.h"
#include "seams/CodePage.h"

namespace ql {

class ConfigFiles {
public:
    virtual ~ConfigFiles() = default;
    // Opens an existing file for reading, shared with no one; null when that fails.
    virtual std::unique_ptr<ByteSource> OpenForReading(std::u16string_view path) = 0;
    // The code page of a file without a mark that is not UTF-8: the system's ANSI code page.
    virtual const CodePage& AnsiCodePage() { return Windows1252(); }
};

}  // namespace ql
