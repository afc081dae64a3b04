#pragma once
// What the launcher would show and start for one menu: the part of a check that makes two
// kiosks alike or different. Lines, encoding, warnings and what this machine finds of the
// paths are left out: two menus with the same look draw the same window and start the same
// programs, whatever their files look like.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/LaunchEntry.h"

namespace ql {

struct CheckResult;

struct WindowLook {
    std::optional<Rgb> background;            // the colour the load chose; none when nothing was read
    std::u16string caption;                   // empty when the menu gives none
    std::optional<std::u16string> closeText;  // none: the window's own text
    std::optional<std::u16string> closeImage;
    std::optional<std::u16string> bannerImage;  // none: the built-in banner
};

struct EntryLook {
    std::u16string title;  // empty when the menu gives none
    std::u16string program;
    std::u16string arguments;
    std::u16string mapDirectory;  // the K: directory
    std::u16string image;
    std::int32_t displayWidth = 0;
    std::int32_t displayHeight = 0;
};

struct MenuLook {
    WindowLook window;
    std::array<EntryLook, kEntryCount> entries;
};

bool operator==(const WindowLook& a, const WindowLook& b);
bool operator==(const EntryLook& a, const EntryLook& b);
bool operator==(const MenuLook& a, const MenuLook& b);
// Any strict order, for finding a look among many.
bool operator<(const MenuLook& a, const MenuLook& b);

// The look of a menu that was read.
MenuLook LookOf(const CheckResult& result);

enum class LookField {
    // The window's
    Background,
    Caption,
    CloseText,
    CloseImage,
    BannerImage,
    // An entry's
    Title,
    Program,
    Arguments,
    MapDirectory,
    Image,
    Mode,  // the screen mode, "WxH"
};

// A short stable name, such as "close-text" or "k-directory".
const char* LookFieldName(LookField field);

// One field in which a menu differs from the usual one.
struct LookDifference {
    int entry = 0;  // 1 to kEntryCount; 0 for the window
    LookField field = LookField::Background;
    std::optional<std::u16string> usual;  // the value in the usual menu; none: not set (the default)
    std::optional<std::u16string> here;   // the value in this one
};

// Every field in which `other` differs from `usual`: the window's first, then entry by entry,
// each in LookField's order.
std::vector<LookDifference> Differences(const MenuLook& usual, const MenuLook& other);

}  // namespace ql
