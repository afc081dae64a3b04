#pragma once
// The picture formats the launcher shows, named in qlcheck's messages as the table of
// pictures/PictureFormats.h lists them.

#include "pictures/PictureFormats.h"
#include "tools/qlcheck/wording/CompiledText.h"

namespace ql {

struct ShownFormatsText {
    static constexpr bool Shown(const KnownPictureFormat& format) { return format.decodedBy != DecodedBy::NotShown; }
    template <class Out>
    static constexpr void Write(Out& out) {
        std::size_t left = 0;  // shown formats still to name
        for (const KnownPictureFormat& format : kPictureFormats) left += Shown(format) ? 1 : 0;
        for (const KnownPictureFormat& format : kPictureFormats) {
            if (!Shown(format)) continue;
            out << format.name;
            if (!format.shownPart.empty()) out << " (" << format.shownPart << ")";
            --left;
            if (left > 1) out << ", ";
            if (left == 1) out << " or ";
        }
    }
};

// Each shown format by its name, the last behind "or", with what the launcher shows of a file
// of several pictures.
inline constexpr auto kShownPictureFormats = CompiledText<ShownFormatsText>();

}  // namespace ql
