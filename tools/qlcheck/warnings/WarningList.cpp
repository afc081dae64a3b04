#include "tools/qlcheck/warnings/WarningList.h"

#include <algorithm>

namespace ql {

void WarningList::SortByLine() {
    std::stable_sort(kept_.begin(), kept_.end(), [](const Warning& a, const Warning& b) { return a.line < b.line; });
}

}  // namespace ql
