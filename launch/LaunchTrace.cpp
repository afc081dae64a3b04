#include "launch/LaunchTrace.h"

#include "config/DecimalText.h"

namespace ql {

LaunchTrace::LaunchTrace(TraceSink& sink, Clock& clock, std::int32_t entryIndex)
    : sink_(sink), clock_(clock), entryIndex_(entryIndex), startMs_(clock.NowMs()) {}

void LaunchTrace::Step(std::u16string_view event) {
    const std::uint32_t elapsedMs = clock_.NowMs() - startMs_;  // unsigned: right across a wrap
    std::u16string line = u"QLauncher: +";
    line += DecimalText(elapsedMs);
    line += u" ms entry ";
    line += DecimalText(entryIndex_);
    line += u": ";
    line += event;
    line += u'\n';
    sink_.Write(line);
}

}  // namespace ql
