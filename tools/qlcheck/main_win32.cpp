// qlcheck.exe: arguments arrive as UTF-16; the report goes out as UTF-8 bytes, unchanged.
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>

#include "platform/WideText.h"
#include "platform/Win32ConfigFile.h"
#include "tools/qlcheck/Qlcheck.h"

int wmain(int argc, wchar_t** argv) {
    std::vector<std::u16string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(ql::win32::AsUtf16(argv[i]));
    std::string out;
    const int exitCode = ql::RunQlcheck(args, ql::win32::OpenConfigFile, out);
    FILE* stream = exitCode == ql::kQlcheckUsage ? stderr : stdout;
    _setmode(_fileno(stream), _O_BINARY);  // no CR in front of each LF
    std::fwrite(out.data(), 1, out.size(), stream);
    return exitCode;
}
