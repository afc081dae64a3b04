// qlcheck on Linux: arguments arrive as UTF-8; colours only for a terminal.
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "tools/qlcheck/PosixCheckFileSystem.h"
#include "tools/qlcheck/PosixConfigFile.h"
#include "tools/qlcheck/Qlcheck.h"
#include "tools/qlcheck/Utf8.h"

int main(int argc, char** argv) {
    std::vector<std::u16string> args;
    for (int i = 1; i < argc; ++i) args.push_back(ql::FromUtf8(argv[i]));
    ql::PosixCheckFileSystem files;
    ql::QlcheckSystem system{ql::OpenPosixConfigFile, files, nullptr, ::isatty(STDOUT_FILENO) == 1};
    std::string out;
    std::string error;
    const int exitCode = ql::RunQlcheck(args, system, out, error);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fwrite(error.data(), 1, error.size(), stderr);
    return exitCode;
}
