/*
 * Searches the option table by name and lists its names by scope, and stops the build when a row
 * is out of place.
 */
#include "config/MenuOptions.h"

namespace ql {

namespace {
// The table is indexed by id.
constexpr bool IdsMatchPositions() {
    for (std::size_t i = 0; i < kMenuOptions.size(); ++i) {
        if (static_cast<std::size_t>(kMenuOptions[i].id) != i) return false;
    }
    return true;
}
// MenuOptionFor indexes the table without a search, so a misplaced row would silently yield
// another option.
static_assert(IdsMatchPositions(), "kMenuOptions lists the options in the order of OptionId");
}  // namespace

const MenuOption* FindMenuOption(std::u16string_view name) noexcept {
    for (const MenuOption& option : kMenuOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

std::string OptionNames(OptionScope scope) {
    std::string names;
    for (const MenuOption& option : kMenuOptions) {
        if (option.scope != scope) continue;
        if (!names.empty()) names += ' ';
        // Names are plain ASCII, so narrowing each character loses nothing.
        names += static_cast<char>(option.name[0]);
        names += static_cast<char>(option.name[1]);
    }
    return names;
}

}  // namespace ql
