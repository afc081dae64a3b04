#include "ui/CutReadingTrace.h"

#include <string>

namespace ql {

void TraceCutReading(const std::optional<ReadEndEvent>& end, TraceSink& sink) {
    if (!end || end->reason != ReadEnd::OutOfMemory) return;
    std::u16string line = u"QLauncher: menu file line ";
    line += DecimalText(end->cutLineNumber);
    line += u" does not fit in memory: the reading stopped there, the menu holds the lines before it\n";
    sink.Write(line);
}

}  // namespace ql
