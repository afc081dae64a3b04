// qlcheck on Linux: arguments arrive as UTF-8.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/qlcheck/PosixConfigFile.h"
#include "tools/qlcheck/Qlcheck.h"
#include "tools/qlcheck/Utf8.h"

int main(int argc, char** argv) {
    std::vector<std::u16string> args;
    for (int i = 1; i < argc; ++i) args.push_back(ql::FromUtf8(argv[i]));
    std::string out;
    const int exitCode = ql::RunQlcheck(args, ql::OpenPosixConfigFile, out);
    std::fwrite(out.data(), 1, out.size(), exitCode == ql::kQlcheckUsage ? stderr : stdout);
    return exitCode;
}
