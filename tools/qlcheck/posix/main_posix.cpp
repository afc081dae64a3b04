// qlcheck on Linux: arguments arrive as bytes, UTF-8 for text, any bytes for a file name;
// colours only for a terminal.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "tools/qlcheck/posix/IconvCodePages.h"
#include "tools/qlcheck/posix/PosixCheckFileSystem.h"
#include "tools/qlcheck/posix/PosixConfigFile.h"
#include "tools/qlcheck/posix/PosixWholeFile.h"
#include "tools/qlcheck/posix/PosixMenuFolders.h"
#include "tools/qlcheck/Qlcheck.h"
#include "tools/qlcheck/wording/Utf8.h"

int main(int argc, char** argv) {
    std::vector<std::u16string> args;
    for (int i = 1; i < argc; ++i) args.push_back(ql::FromFileName(argv[i]));
    ql::PosixCheckFileSystem files;
    ql::PosixMenuFolders folders;
    ql::IconvCodePages codePages;
    ql::QlcheckSystem system{
        ql::OpenPosixConfigFile,      files,   nullptr,
        ::isatty(STDOUT_FILENO) == 1, nullptr, [&](std::uint32_t number) { return codePages.Find(number); }};
    system.folders = &folders;
    system.writeFile = ql::WritePosixWholeFile;
    // A report that did not arrive whole is no report: a full disk must not pass for success.
    bool written = true;
    int writeError = 0;
    const auto failed = [&] {
        written = false;
        writeError = errno;
        return false;
    };
    const ql::ReportSink out = [&](std::string_view piece) {
        errno = 0;
        return std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size() || failed();
    };
    std::string error;
    const int exitCode = ql::RunQlcheck(args, system, out, error);
    errno = 0;
    if (written && std::fflush(stdout) != 0) failed();
    std::fwrite(error.data(), 1, error.size(), stderr);
    if (!written) {
        std::fprintf(stderr, "qlcheck: the report could not be written: %s\n",
                     writeError != 0 ? std::strerror(writeError) : "write error");
        return ql::kQlcheckNotWritten;
    }
    return exitCode;
}
