#pragma once
// The report for people: window settings, the table of the eight entries, and the warnings.

#include <string>

#include "tools/qlcheck/report/CheckResult.h"

namespace ql {

// colour: ANSI colours, for a terminal. Control characters from the file never reach the
// output as they are, so a menu file cannot drive the terminal.
std::string WriteTextReport(const CheckResult& result, bool colour);

}  // namespace ql
