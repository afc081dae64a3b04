/*
 * Cuts the program name off a command line with two scans over one index and returns a view into
 * the caller's text.
 */
#include "app/CommandTail.h"

namespace ql {

std::u16string_view CommandTailOf(std::u16string_view commandLine) {
    std::size_t i = 0;
    bool insideQuotes = false;
    for (; i < commandLine.size(); ++i) {
        const char16_t c = commandLine[i];
        if (c == u'"') {
            insideQuotes = !insideQuotes;
        } else if (c <= u' ' && !insideQuotes) {
            break;
        }
    }
    while (i < commandLine.size() && commandLine[i] >= 0x01 && commandLine[i] <= u' ') ++i;
    // At the end of the text i equals size(), so substr gives an empty view.
    return commandLine.substr(i);
}

}  // namespace ql
