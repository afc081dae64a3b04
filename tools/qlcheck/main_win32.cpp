// qlcheck.exe: arguments arrive as UTF-16; the report goes out as UTF-8 bytes, unchanged.
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>

#include "platform/Win32ConfigFile.h"
#include "tools/qlcheck/Qlcheck.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 wchar_t");

int wmain(int argc, wchar_t** argv) {
    std::vector<std::u16string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
    std::string out;
    const int exitCode = ql::RunQlcheck(args, ql::win32::OpenConfigFile, out);
    FILE* stream = exitCode == ql::kQlcheckUsage ? stderr : stdout;
    _setmode(_fileno(stream), _O_BINARY);  // no CR in front of each LF
    std::fwrite(out.data(), 1, out.size(), stream);
    return exitCode;
}
