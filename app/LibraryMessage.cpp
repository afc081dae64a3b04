/*
 * Expands a small printf subset in one pass, sending each character through a bounded writer, so
 * long output is cut but the walk and its argument reads go on.
 */
#include "app/LibraryMessage.h"

namespace ql {

void FormatLibraryMessage(char* out, std::size_t size, const char* format, va_list args) noexcept {
    std::size_t used = 0;
    const auto put = [&](char c) {
        // The + 1 keeps the last place free for the NUL.
        if (used + 1 < size) out[used++] = c;
    };
    const char* p = format;
    for (; *p != '\0'; ++p) {
        if (*p != '%') {
            put(*p);
        } else if (p[1] == 's') {
            const char* text = va_arg(args, const char*);
            for (const char* s = text != nullptr ? text : "(null)"; *s != '\0'; ++s) put(*s);
            ++p;
        } else if (p[1] == 'z' && p[2] == 'u') {
            // Three digits per byte are enough: 8 bytes give 24 places, and the largest value
            // needs 20.
            char digits[3 * sizeof(std::size_t)];
            std::size_t count = 0;
            std::size_t value = va_arg(args, std::size_t);
            // The body runs once even for 0, which prints "0".
            do {
                digits[count++] = static_cast<char>('0' + value % 10);
                value /= 10;
            } while (value != 0);
            while (count > 0) put(digits[--count]);
            p += 2;
        } else if (p[1] == '%') {
            put('%');
            ++p;
        } else {
            break;
        }
    }
    for (; *p != '\0'; ++p) put(*p);
    out[used] = '\0';
}

}  // namespace ql
