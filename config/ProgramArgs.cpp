/*
 * Splits at the first blank behind the first backslash: "C:\a.exe  -x y" becomes "C:\a.exe" and
 * "-x y".
 */
#include "config/ProgramArgs.h"

#include <string_view>

namespace ql {

void SplitProgramArgs(TextField& path, TextField& args) noexcept {
    args.clear();
    const std::u16string_view text = path.view();
    const std::size_t backslash = text.find(u'\\');
    if (backslash == std::u16string_view::npos) return;
    const std::size_t blank = text.find(u' ', backslash);
    if (blank == std::u16string_view::npos) return;

    const std::size_t rest = text.find_first_not_of(u' ', blank);
    if (rest != std::u16string_view::npos) args.assign(text.substr(rest));
    // The cut comes last because text is a view of path.
    path.truncate(blank);
}

}  // namespace ql
