#pragma once
// The orientation a picture's EXIF data gives its stored pixels.

#include <string_view>

namespace ql {

// The orientation tag (1 to 8) of the first image directory of a TIFF structure (as EXIF holds
// it: "II*\0" or "MM\0*", then the directory's offset); kUpright when there is none, it holds
// another value, or the structure ends early. Never reads outside tiff.
int ReadExifOrientation(std::string_view tiff);

}  // namespace ql
