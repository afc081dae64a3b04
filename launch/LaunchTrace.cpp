#include "launch/LaunchTrace.h"

#include <array>
#include <charconv>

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

std::u16string DecimalText(std::int64_t number) {
    // std::to_chars rather than std::to_string: no narrow std::string, whose out-of-line
    // members the library links in as a whole. 20 characters hold any int64 with its sign.
    std::array<char, 20> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    return std::u16string(digits.data(), end);
}

}  // namespace ql
