/*
 * Maps each reason for a menu file not being read to its fixed code for the JSON report, with null
 * for a file that was opened.
 */
#include "tools/qlcheck/NotOpened.h"

namespace ql {

const char* NotOpenedCode(NotOpened reason) {
    switch (reason) {
        case NotOpened::None: return nullptr;
        case NotOpened::NoFileOption: return "no-file-option";
        case NotOpened::PathTooLong:
        // The two limits differ for the text report only; here they share one code.
        case NotOpened::QuotedPathTooLong: return "path-too-long";
        case NotOpened::QuoteInPath: return "quote-in-path";
        case NotOpened::EmptyPath: return "empty-path";
        case NotOpened::NotFound: return "not-found";
        case NotOpened::NoPermission: return "no-permission";
        case NotOpened::Directory: return "directory";
        case NotOpened::NotRegularFile: return "not-a-regular-file";
        case NotOpened::InUse: return "in-use";
        case NotOpened::LinkLoop: return "link-loop";
        case NotOpened::OtherError: break;
    }
    // Left outside the switch, which has no default, so that a compiler can warn about a new
    // reason without a case.
    return "cannot-open";
}

}  // namespace ql
