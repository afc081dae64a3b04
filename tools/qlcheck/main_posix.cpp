// qlcheck on Linux: arguments arrive as bytes, UTF-8 for text, any bytes for a file name;
// colours only for a terminal.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "tools/qlcheck/IconvCodePages.h"
#include "tools/qlcheck/PosixCheckFileSystem.h"
#include "tools/qlcheck/PosixConfigFile.h"
#include "tools/qlcheck/PosixWholeFile.h"
#include "tools/qlcheck/Qlcheck.h"
#include "tools/qlcheck/wording/Utf8.h"

int main(int argc, char** argv) {
    std::vector<std::u16string> args;
    for (int i = 1; i < argc; ++i) args.push_back(ql::FromFileName(argv[i]));
    ql::PosixCheckFileSystem files;
    ql::IconvCodePages codePages;
    ql::QlcheckSystem system{ql::OpenPosixConfigFile,
                             files,
                             nullptr,
                             ::isatty(STDOUT_FILENO) == 1,
                             nullptr,
                             [&](std::uint32_t number) { return codePages.Find(number); },
                             nullptr,
                             ql::WritePosixWholeFile};
    std::string out;
    std::string error;
    const int exitCode = ql::RunQlcheck(args, system, out, error);
    // A report that did not arrive whole is no report: a full disk must not pass for success.
    errno = 0;
    const bool written = std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && std::fflush(stdout) == 0;
    const int writeError = errno;
    std::fwrite(error.data(), 1, error.size(), stderr);
    if (!written) {
        std::fprintf(stderr, "qlcheck: the report could not be written: %s\n",
                     writeError != 0 ? std::strerror(writeError) : "write error");
        return ql::kQlcheckNotWritten;
    }
    return exitCode;
}
