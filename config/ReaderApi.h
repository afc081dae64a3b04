#pragma once
// What the configuration reader needs of the platform: the file, its code page, and the
// background brush.

#include <memory>
#include <string_view>

#include "config/ByteSource.h"
#include "config/CodePage.h"
#include "config/LaunchEntry.h"

namespace ql {

class ReaderApi {
public:
    virtual ~ReaderApi() = default;
    // Opens an existing file for reading, shared with no one; null when that fails.
    virtual std::unique_ptr<ByteSource> OpenForReading(std::u16string_view path) = 0;
    // Makes the window's background brush a solid brush of this colour.
    virtual void MakeBackgroundBrush(Rgb colour) = 0;
    // The code page of a file without a mark that is not UTF-8: the system's ANSI code page.
    virtual const CodePage& AnsiCodePage() { return Windows1252(); }
};

}  // namespace ql
