#pragma once
// The JSON report of one menu: one object, as `qlcheck --json` prints it.

#include <cstddef>
#include <string>

#include "tools/qlcheck/RecordingView.h"
#include "tools/qlcheck/report/CheckResult.h"

namespace ql {

// The window calls the JSON report lists; the rest are only counted, like warnings.
constexpr std::size_t kJsonViewCallLimit = WarningList::kDefaultLimit;

// The object and a line end; `view` recorded the reading's window calls.
std::string WriteJsonReport(const CheckResult& result, const RecordingView& view);

}  // namespace ql
