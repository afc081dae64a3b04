#pragma once
// Why qlcheck read no menu file. Both reports give the reason; the opener of the file tells
// the ones only the system knows.

#include <memory>
#include <utility>

#include "seams/ByteSource.h"

namespace ql {

enum class NotOpened {
    None,               // the file was opened
    NoFileOption,       // the command tail holds no -f
    PathTooLong,        // the unquoted path behind -f does not fit a text field
    QuotedPathTooLong,  // the path between the quotes of -f "..." is too long
    QuoteInPath,        // -f "..." cannot name a path that holds a double quote
    EmptyPath,          // -f "" or -f with nothing behind it: the path names no file
    NotFound,
    NoPermission,
    Directory,
    NotRegularFile,  // a FIFO, device or socket: reading one could wait forever
    InUse,           // another program holds the file open
    LinkLoop,        // its symbolic links lead round in a circle
    OtherError,
};

// A short stable name for the JSON report, such as "not-found"; null for None.
const char* NotOpenedCode(NotOpened reason);

// What opening the menu file gave: the file, or the reason there is none.
struct OpenedFile {
    // A bare file or null, from an opener that knows no reasons: null counts as not found.
    OpenedFile(std::unique_ptr<ByteSource> opened)
        : file(std::move(opened)), reason(file ? NotOpened::None : NotOpened::NotFound) {}
    OpenedFile(NotOpened why) : reason(why) {}

    std::unique_ptr<ByteSource> file;
    NotOpened reason;
};

}  // namespace ql
