#pragma once
// Cutting a program text into the program and its argument text.

#include "config/TextField.h"

namespace ql {

// Empties args; then, when path holds a blank behind its first backslash, ends path at that
// blank and moves what follows the blanks there into args. Blanks in front of the first
// backslash never split, so a program text without a backslash stays whole.
void SplitProgramArgs(TextField& path, TextField& args) noexcept;

}  // namespace ql
