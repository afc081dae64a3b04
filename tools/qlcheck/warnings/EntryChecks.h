#pragma once
// After the load: which entries the launcher would offer, and the files and directories the
// menu names that are missing or wrong.

#include <array>
#include <string>
#include <string_view>

#include "config/LaunchEntry.h"
#include "tools/qlcheck/seams/CheckFileSystem.h"
#include "tools/qlcheck/seams/PictureDecoder.h"
#include "tools/qlcheck/seams/SystemProbe.h"
#include "tools/qlcheck/warnings/ReadFacts.h"
#include "tools/qlcheck/warnings/WarningList.h"
#include "ui/EntryAvailability.h"
#include "pictures/PictureHeader.h"

namespace ql {

// What qlcheck found of one picture file.
struct PictureCheck {
    enum class Decoding { NotTried, Decoded, Failed };
    std::uint64_t line = 0;
    std::u16string path;
    bool readable = false;  // a regular file whose start could be read
    PictureKind format = PictureKind::Unknown;
    std::optional<PixelSize> size;  // as its header declares it, turned upright by its orientation
    int orientation = kUpright;     // the EXIF orientation the launcher turns it by
    Decoding decoding = Decoding::NotTried;
    bool warned = false;  // a warning says why nothing is shown
};

// The pictures the window shows at the end of the reading: the last Close and banner pictures
// the reader passed, when any.
struct WindowPictures {
    std::optional<PictureCheck> close;
    std::optional<PictureCheck> banner;
};

struct EntryCheck {
    std::u16string testPath;           // the program's path after the K: translation
    std::u16string_view prerequisite;  // the fixed file entries 3 and 6 need as well, else empty
    Availability availability = Availability::NoProgram;
    std::optional<ModeTest> modeTest;     // what the display said to the entry's screen mode, if asked
    std::optional<PictureCheck> picture;  // the button's picture, when the entry names one
};

using EntryChecks = std::array<EntryCheck, kEntryCount>;

// What the entry checks ask of the system: files, and where there are, a display and the
// launcher's picture loading.
struct CheckSeams {
    CheckFileSystem& files;
    SystemProbe* probe = nullptr;
    PictureDecoder* pictures = nullptr;
};

// Decides availability the way the launcher does, and warns about missing K: directories,
// pictures that are missing, in no format the launcher shows, damaged or too large, program
// paths split at a blank although the longer path exists, and (with a probe) screen modes the
// display refuses.
EntryChecks CheckEntries(const LaunchEntries& entries, const ReadFacts& facts, const CheckSeams& seams,
                         WarningList& warnings);

// The Close and banner pictures the reader passed to the window; returns the last of each.
WindowPictures CheckWindowImages(const ReadFacts& facts, const CheckSeams& seams, WarningList& warnings);

}  // namespace ql
