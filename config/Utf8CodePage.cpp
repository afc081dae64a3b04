#include "seams/CodePage.h"

namespace ql {

namespace {

class Utf8CodePage final : public CodePage {
public:
    std::uint32_t Number() const noexcept override { return kUtf8CodePage; }
    // A byte of 0x80 or more is never a UTF-8 character on its own.
    char16_t Single(std::uint8_t) const override { return kReplacementCharacter; }
};

const Utf8CodePage kUtf8;

}  // namespace

const CodePage& Utf8AsCodePage() { return kUtf8; }

}  // namespace ql
