#pragma once
// The qlcheck command, apart from the process around it: arguments in, text out.

#include <string>
#include <vector>

#include "tools/qlcheck/CheckPlatform.h"

namespace ql {

enum QlcheckExit {
    kQlcheckOpened = 0,     // the configuration was read
    kQlcheckNotOpened = 1,  // the configuration file could not be opened
    kQlcheckUsage = 2,      // the arguments were not understood
};

// args without the program's name, such as {u"--json", u"--command-tail", u"-f \"menu.txt\""}.
// Writes the report (or the usage text) to out and returns a QlcheckExit value.
int RunQlcheck(const std::vector<std::u16string>& args, const FileOpener& open, std::string& out);

}  // namespace ql
