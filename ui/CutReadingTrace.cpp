#include "ui/CutReadingTrace.h"

#include <string>

#include "config/DecimalText.h"

namespace ql {

void TraceCutReading(const std::optional<ReadEndEvent>& end, TraceSink& sink) {
    if (!end || (end->reason != ReadEnd::OutOfMemory && end->reason != ReadEnd::ReadError)) return;
    // A file has fewer lines than bytes, so the number fits the signed form.
    std::u16string line = u"QLauncher: menu file line " + DecimalText(static_cast<std::int64_t>(end->cutLineNumber));
    if (end->reason == ReadEnd::OutOfMemory) {
        line += u" does not fit in memory";
    } else {
        line += u" could not be read (error " + DecimalText(end->failure.code) + u": " + end->failure.reason + u")";
    }
    line += u": the reading stopped there, the menu holds the lines before it\n";
    sink.Write(line);
}

}  // namespace ql
