#pragma once
// The configuration file on Windows: opened for reading, an existing file only, shared with
// no one, read with ReadFile, and decoded in the system's ANSI code page when it needs one.

#include <windows.h>

#include <memory>
#include <string_view>

#include "seams/ByteSource.h"
#include "seams/ConfigFiles.h"
#include "win32/framework/Handle.h"
#include "win32/platform/Win32CodePage.h"

namespace ql::win32 {

// Null when the file cannot be opened: missing, a directory, access denied, held open by
// another process, or a path that is empty or holds a NUL. GetLastError() then tells why.
std::unique_ptr<ByteSource> OpenConfigFile(std::u16string_view path);

// The two steps of OpenConfigFile, for qlcheck.exe, which looks at the handle in between:
// the handle (none on failure, GetLastError() tells why), and the file read through it,
// which then owns it.
CFileHandle OpenConfigFileHandle(std::u16string_view path);
std::unique_ptr<ByteSource> ReadConfigFile(CFileHandle&& file);

class Win32ConfigFiles final : public ConfigFiles {
public:
    std::unique_ptr<ByteSource> OpenForReading(std::u16string_view path) override { return OpenConfigFile(path); }
    const CodePage& AnsiCodePage() override { return ansiCodePage_; }

private:
    Win32CodePage ansiCodePage_;
};

}  // namespace ql::win32
