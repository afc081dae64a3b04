#pragma once
// The pictures a menu names, found by reading the menu as the window will read it, so that they
// can be made ready before the window that shows them exists.

#include <string>
#include <string_view>
#include <vector>

#include "seams/ConfigFiles.h"

namespace ql {

// The Close picture, the banner and the entries' pictures of the menu that the command tail
// names, in the order the window loads them, each path once; none when the file does not open.
std::vector<std::u16string> MenuPictures(std::u16string_view commandTail, ConfigFiles& files);

}  // namespace ql
