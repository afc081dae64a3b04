/*
 * Converts a menu file between raw bytes and a mark plus code units, so that edits can work on
 * units whatever the encoding. DecodeMenu detects the mark, strips it and fills the units, and
 * EncodeMenu puts mark and units back together. SwitchForm re-encodes the units only when their
 * width changes, through the two converters in the unnamed namespace. In the byte forms a unit
 * holds one byte, 0 to 0xFF, and the converters depend on that range.
 */
#include "MenuText.h"

namespace ql::fuzz {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

bool IsUtf16(MenuForm form) { return form == MenuForm::Utf16LeMark || form == MenuForm::Utf16BeMark; }

// NoMark yields an empty view, so callers can compare, strip, prepend or measure the mark without
// a special case.
std::string_view Mark(MenuForm form) {
    switch (form) {
        case MenuForm::Utf8Mark: return kUtf8Mark;
        case MenuForm::Utf16LeMark: return kUtf16LeMark;
        case MenuForm::Utf16BeMark: return kUtf16BeMark;
        case MenuForm::NoMark: break;
    }
    return {};
}

// The length of the UTF-8 sequence at the start of bytes and its code point, or 0 if the
// bytes do not start with one. Lenient (overlong forms and surrogates pass): the point is
// varied text, not checked text.
std::size_t Utf8Sequence(std::u16string_view bytes, char32_t& point) {
    // Reads the first unit unchecked, so bytes must not be empty; the loop in BytesToUtf16
    // guarantees that.
    const char16_t lead = bytes[0];
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                               : lead >= 0xE0                ? 3
                               : lead >= 0xC2                ? 2
                                                             : 0;
    // Leads from 0xF5 up fall through to the three-byte case above, so they are refused here,
    // together with sequences cut off by the end of the text.
    if (length == 0 || length > bytes.size() || lead >= 0xF5) return 0;
    // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. For E2 82 AC, point goes from 0x2 to 0x82 to 0x20AC.
    point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80) return 0;
        point = (point << 6) | (bytes[i] & 0x3F);
    }
    return point <= 0x10FFFF ? length : 0;
}

std::u16string BytesToUtf16(std::u16string_view bytes) {
    std::u16string units;
    units.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t point = 0;
        const std::size_t length = Utf8Sequence(bytes.substr(at), point);
        if (length == 0) {
            // Advances by one byte only, so the bytes behind a bad lead get their own try: C3 41
            // becomes U+00C3 and 'A'. Switching back writes U+00C3 as C3 83, so such text does not
            // return to its old bytes.
            units.push_back(bytes[at++]);
            continue;
        }
        at += length;
        if (point >= 0x10000) {
            // Splits the 20 bits above 0x10000 into a surrogate pair: U+1F600 leaves 0xF600, which
            // gives D83D and DE00.
            units.push_back(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(point));
        }
    }
    return units;
}

std::u16string Utf16ToBytes(std::u16string_view units) {
    std::u16string bytes;
    bytes.reserve(units.size());
    for (std::size_t at = 0; at < units.size(); ++at) {
        char32_t point = units[at];
        // Only a high surrogate directly followed by a low one is joined, and ++at then consumes
        // the second half. Any other surrogate goes on to the three-byte branch.
        if (point >= 0xD800 && point < 0xDC00 && at + 1 < units.size() && units[at + 1] >= 0xDC00 &&
            units[at + 1] < 0xE000) {
            point = 0x10000 + ((point - 0xD800) << 10) + (units[++at] - 0xDC00);
        }
        if (point < 0x80) {
            bytes.push_back(static_cast<char16_t>(point));
        } else if (point < 0x800) {
            bytes.push_back(static_cast<char16_t>(0xC0 | (point >> 6)));
            bytes.push_back(static_cast<char16_t>(0x80 | (point & 0x3F)));
        } else if (point < 0x10000) {
            bytes.push_back(static_cast<char16_t>(0xE0 | (point >> 12)));
            bytes.push_back(static_cast<char16_t>(0x80 | ((point >> 6) & 0x3F)));
            bytes.push_back(static_cast<char16_t>(0x80 | (point & 0x3F)));
        } else {
            bytes.push_back(static_cast<char16_t>(0xF0 | (point >> 18)));
            bytes.push_back(static_cast<char16_t>(0x80 | ((point >> 12) & 0x3F)));
            bytes.push_back(static_cast<char16_t>(0x80 | ((point >> 6) & 0x3F)));
            bytes.push_back(static_cast<char16_t>(0x80 | (point & 0x3F)));
        }
    }
    return bytes;
}

}  // namespace

MenuText DecodeMenu(std::string_view bytes) {
    MenuText text;
    for (const MenuForm form : {MenuForm::Utf8Mark, MenuForm::Utf16LeMark, MenuForm::Utf16BeMark}) {
        // The marks start with different bytes, so at most one matches; substr clamps, so input
        // shorter than a mark is fine.
        if (bytes.substr(0, Mark(form).size()) == Mark(form)) text.form = form;
    }
    bytes.remove_prefix(Mark(text.form).size());
    if (!IsUtf16(text.form)) {
        text.units.assign(bytes.begin(), bytes.end());
        // Where char is signed, the byte 0xEF arrives as 0xFFEF; the mask restores 0x00EF, which
        // Utf8Sequence needs to recognise a lead.
        for (char16_t& unit : text.units) unit &= 0xFF;
        return text;
    }
    const bool little = text.form == MenuForm::Utf16LeMark;
    text.units.resize(bytes.size() / 2);
    for (std::size_t i = 0; i < text.units.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        text.units[i] = static_cast<char16_t>(little ? first | (second << 8) : (first << 8) | second);
    }
    // With an even size this starts exactly at the end and gives an empty string, otherwise the
    // one byte left over.
    text.oddByte = bytes.substr(2 * text.units.size());
    return text;
}

std::string EncodeMenu(const MenuText& text) {
    std::string bytes(Mark(text.form));
    if (!IsUtf16(text.form)) {
        for (const char16_t unit : text.units) bytes.push_back(static_cast<char>(unit));
        return bytes;
    }
    const bool little = text.form == MenuForm::Utf16LeMark;
    bytes.reserve(bytes.size() + 2 * text.units.size() + 1);
    for (const char16_t unit : text.units) {
        const auto low = static_cast<char>(unit & 0xFF);
        const auto high = static_cast<char>(unit >> 8);
        bytes.push_back(little ? low : high);
        bytes.push_back(little ? high : low);
    }
    return bytes + text.oddByte;
}

void SwitchForm(MenuText& text, MenuForm form) {
    if (IsUtf16(text.form) != IsUtf16(form)) {
        text.units = IsUtf16(form) ? BytesToUtf16(text.units) : Utf16ToBytes(text.units);
        // Byte forms have no odd byte: EncodeMenu would not write it, yet EncodedSize would count
        // it. A switch between the two UTF-16 forms keeps it.
        text.oddByte.clear();
    }
    text.form = form;
}

std::size_t UnitBytes(MenuForm form) { return IsUtf16(form) ? 2 : 1; }

// Must agree with the length EncodeMenu produces: three UTF-16 units and an odd byte make 2 + 6 +
// 1 = 9.
std::size_t EncodedSize(const MenuText& text) {
    return Mark(text.form).size() + UnitBytes(text.form) * text.units.size() + text.oddByte.size();
}

std::u16string Units(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

}  // namespace ql::fuzz
