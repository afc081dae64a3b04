#include "tools/qlcheck/posix/IconvCodePages.h"

#include <iconv.h>
#include <cerrno>
#include <string>

#include "tools/qlcheck/posix/WindowsUndefinedBytes.h"

namespace ql {

namespace {

class IconvCodePage final : public CodePage {
public:
    IconvCodePage(std::uint32_t number, iconv_t convert) : number_(number), convert_(convert) {}
    ~IconvCodePage() override { iconv_close(convert_); }
    IconvCodePage(const IconvCodePage&) = delete;
    IconvCodePage& operator=(const IconvCodePage&) = delete;

    std::uint32_t Number() const noexcept override { return number_; }
    char16_t Single(std::uint8_t byte) const override {
        const char bytes[] = {static_cast<char>(byte)};
        const Converted converted = Convert(bytes, 1);
        // Where iconv has no character, Windows' own table may still give one.
        return converted.defined ? converted.character : WindowsUndefinedByte(number_, byte);
    }
    bool IsLeadByte(std::uint8_t byte) const override {
        const char bytes[] = {static_cast<char>(byte)};
        return Convert(bytes, 1).incomplete;
    }
    char16_t Pair(std::uint8_t lead, std::uint8_t trail) const override {
        const char bytes[] = {static_cast<char>(lead), static_cast<char>(trail)};
        return Convert(bytes, 2).character;
    }

private:
    struct Converted {
        char16_t character = kReplacementCharacter;
        bool defined = false;     // the bytes form one character of UTF-16
        bool incomplete = false;  // the bytes start a character that needs more
    };

    // One character of UTF-16 from all of the bytes, or none.
    Converted Convert(const char* bytes, std::size_t count) const {
        iconv(convert_, nullptr, nullptr, nullptr, nullptr);  // a fresh start for each character
        char out[4];
        char* in = const_cast<char*>(bytes);
        char* to = out;
        std::size_t inLeft = count;
        std::size_t outLeft = sizeof out;
        Converted converted;
        if (iconv(convert_, &in, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1)) {
            converted.incomplete = errno == EINVAL;
            return converted;
        }
        // Code pages with combining marks (1255, 1258) hold a letter back for a mark that may
        // follow; Windows reads each byte on its own, so the letter is asked for now.
        if (iconv(convert_, nullptr, nullptr, &to, &outLeft) == static_cast<std::size_t>(-1)) return converted;
        if (to - out == 2) {  // exactly one unit: no surrogate pair, nothing left over
            converted.character =
                static_cast<char16_t>(static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8);
            converted.defined = true;
        }
        return converted;
    }

    std::uint32_t number_;
    iconv_t convert_;
};

iconv_t Open(std::uint32_t number) {
    for (const char* prefix : {"CP", "WINDOWS-"}) {
        const iconv_t convert = iconv_open("UTF-16LE", (prefix + std::to_string(number)).c_str());
        if (convert != reinterpret_cast<iconv_t>(-1)) return convert;
    }
    return reinterpret_cast<iconv_t>(-1);
}

}  // namespace

IconvCodePages::IconvCodePages() = default;
IconvCodePages::~IconvCodePages() = default;

const CodePage* IconvCodePages::Find(std::uint32_t number) {
    if (number == 0 || number == Windows1252().Number()) return &Windows1252();
    auto& known = opened_[number];
    if (!known) {
        const iconv_t convert = Open(number);
        if (convert == reinterpret_cast<iconv_t>(-1)) return nullptr;
        known = std::make_unique<IconvCodePage>(number, convert);
    }
    return known.get();
}

}  // namespace ql
