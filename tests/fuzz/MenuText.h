// A menu file as the fuzz mutator and the seed maker edit it: the mark it starts with, and its
// text as code units (one byte each in a file without a mark or with the UTF-8 mark, one UTF-16
// unit each in a UTF-16 file), so that a line end is one unit in every form.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ql::fuzz {

enum class MenuForm { NoMark, Utf8Mark, Utf16LeMark, Utf16BeMark };

struct MenuText {
    MenuForm form = MenuForm::NoMark;
    std::u16string units;
    std::string oddByte;  // the last byte of a UTF-16 file of an odd size, kept as it was
};

MenuText DecodeMenu(std::string_view bytes);
std::string EncodeMenu(const MenuText& text);

// The same text in another form: bytes read as UTF-8 (a byte that is not, as itself) become
// UTF-16 units, and UTF-16 units become UTF-8 (a lone surrogate too, as its three bytes).
void SwitchForm(MenuText& text, MenuForm form);

// Bytes of the file per code unit, and the size of the file the text makes.
std::size_t UnitBytes(MenuForm form);
std::size_t EncodedSize(const MenuText& text);

// Plain ASCII text as code units.
std::u16string Units(std::string_view ascii);

}  // namespace ql::fuzz
