/*
 * Puts the picture's text together from left to right, its kind, then its size and turning where
 * there are any, and ends it with how far the picture got: not shown, loaded, or only its header
 * read.
 */
#include "tools/qlcheck/report/PictureText.h"

namespace ql {

std::string DescribePicture(const PictureCheck& picture) {
    if (!picture.readable) return "not read (see the warnings)";
    std::string text(PictureKindName(picture.format));
    if (picture.size)
        text += ", " + std::to_string(picture.size->width) + " x " + std::to_string(picture.size->height) + " pixels";
    if (picture.orientation != kUpright)
        text += ", turned upright by its EXIF orientation " + std::to_string(picture.orientation);
    // Tested before the decoding, so a picture that did decode but drew a warning still reads as
    // not shown.
    if (picture.warned) return text + ": not shown (see the warnings)";
    switch (picture.decoding) {
        case PictureCheck::Decoding::Decoded: return text + " (loaded as the launcher loads it)";
        case PictureCheck::Decoding::Failed: return text + ": not shown (see the warnings)";
        case PictureCheck::Decoding::NotTried: break;
    }
    return text + " (read from its header; qlcheck did not decode it)";
}

}  // namespace ql
