#pragma once
// One picture as the report describes it to people: format, pixel size and how qlcheck knows.

#include <string>

#include "tools/qlcheck/warnings/EntryChecks.h"

namespace ql {

// "PNG, 96 x 96 pixels (loaded as the launcher loads it)", or that it is not shown.
std::string DescribePicture(const PictureCheck& picture);

}  // namespace ql
