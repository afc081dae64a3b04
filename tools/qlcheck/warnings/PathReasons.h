#pragma once
// Why qlcheck cannot say what lies at a path the menu names, in the words of a warning.

#include "tools/qlcheck/seams/CheckFileSystem.h"

namespace ql {

// For a kind the system would not tell; null for one it told.
inline const char* WhyNotLookedAt(PathKind kind) {
    switch (kind) {
        case PathKind::NoAccess: return "a folder on its path may not be searched (permission denied)";
        case PathKind::LinkLoop: return "its symbolic links lead round in a circle";
        case PathKind::Unreachable: return "the system gives an error other than \"not found\" for it";
        default: return nullptr;
    }
}

inline constexpr const char* kMayNotBeRead = "it may not be read (permission denied)";

}  // namespace ql
