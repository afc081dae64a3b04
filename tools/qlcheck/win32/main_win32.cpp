// qlcheck.exe: arguments arrive as UTF-16; the report goes out as UTF-8 bytes, unchanged;
// colours only for a console that understands ANSI sequences.
#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <string_view>
#include <vector>

#include "tools/qlcheck/ConsoleSession.h"
#include "tools/qlcheck/Qlcheck.h"
#include "tools/qlcheck/win32/Win32CheckFileSystem.h"
#include "tools/qlcheck/win32/Win32CodePages.h"
#include "tools/qlcheck/win32/Win32Console.h"
#include "tools/qlcheck/win32/Win32MenuFile.h"
#include "tools/qlcheck/win32/Win32MenuFolders.h"
#include "tools/qlcheck/win32/Win32MenuPreview.h"
#include "tools/qlcheck/win32/Win32PictureDecoder.h"
#include "tools/qlcheck/win32/Win32SystemProbe.h"
#include "tools/qlcheck/win32/Win32WholeFile.h"
#include "win32/platform/WideText.h"

namespace {

// True when the whole text arrived.
bool Write(std::string_view text, FILE* stream) {
    _setmode(_fileno(stream), _O_BINARY);  // no CR in front of each LF
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return std::fflush(stream) == 0 && written;  // flushed while the console still shows UTF-8
}

// Static: the exit paths that skip the return (Ctrl+C, an abort ...) close it from their handlers.
ql::ConsoleSession console;

}  // namespace

int wmain(int argc, wchar_t** argv) {
    ql::win32::CloseOnEveryExit(console);
    ql::win32::Win32Console consoleApi;
    console.Open(consoleApi);
    std::vector<std::u16string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(ql::win32::AsUtf16(argv[i]));
    ql::win32::Win32CheckFileSystem files;
    ql::win32::Win32SystemProbe probe;
    ql::win32::Win32MenuPreview preview;
    ql::win32::Win32CodePages codePages;
    ql::win32::Win32PictureDecoder pictures;
    ql::win32::Win32MenuFolders folders;
    ql::QlcheckSystem system{ql::win32::OpenMenuFile,
                             files,
                             &probe,
                             console.colour(),
                             &preview,
                             [&](std::uint32_t number) { return codePages.Find(number); },
                             &pictures,
                             &folders,
                             ql::win32::WriteWholeFile};
    // A report that did not arrive whole is no report: a full disk must not pass for success.
    bool written = true;
    const ql::ReportSink out = [&](std::string_view piece) { return written = Write(piece, stdout); };
    std::string error;
    const int exitCode = ql::RunQlcheck(args, system, out, error);
    Write(error, stderr);
    if (!written) Write("qlcheck: the report could not be written\n", stderr);
    console.Close(consoleApi);
    return written ? exitCode : ql::kQlcheckNotWritten;
}
