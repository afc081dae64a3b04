#pragma once
// A menu file whose reading stopped at a line too long for memory, or at a read that failed:
// the launcher shows the menu it read up to that line, and tells an operator who watches the
// debug output why the rest is missing.

#include <optional>

#include "config/ReadObserver.h"
#include "seams/TraceSink.h"

namespace ql {

// Writes one trace line when the load ended for lack of memory or a failed read; nothing otherwise.
void TraceCutReading(const std::optional<ReadEndEvent>& end, TraceSink& sink);

}  // namespace ql
