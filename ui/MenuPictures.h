#pragma once
// The pictures a reading of the menu shows, so that they can be made ready before the window
// that shows them exists.

#include <string>
#include <vector>

#include "ui/MenuReading.h"

namespace ql {

// The Close picture and the banner as the reading showed them, then the entries' pictures,
// in the order the window loads them, each path once; none when the file did not open.
std::vector<std::u16string> MenuPictures(const MenuReading& reading);

}  // namespace ql
