#include "pictures/PictureFormats.h"

namespace ql {

namespace {

// The table is indexed by kind.
constexpr bool KindsMatchPositions() {
    for (std::size_t i = 0; i < kPictureFormats.size(); ++i) {
        if (static_cast<std::size_t>(kPictureFormats[i].kind) != i) return false;
    }
    return true;
}
static_assert(KindsMatchPositions(), "kPictureFormats lists the formats in the order of PictureKind");

constexpr bool SignaturesFitTheirBytes() {
    for (const KnownPictureFormat& format : kPictureFormats) {
        for (const Signature& signature : format.signatures) {
            if (signature.size() > kPictureSignatureBytes) return false;
        }
    }
    return true;
}
static_assert(SignaturesFitTheirBytes(), "a file's first kPictureSignatureBytes bytes tell its format");

bool Fits(std::string_view head, Signature signature) {
    if (signature.empty() || head.size() < signature.size()) return false;
    for (std::size_t i = 0; i < signature.size(); ++i) {
        if (signature[i] != '?' && signature[i] != head[i]) return false;
    }
    return true;
}

// Text that opens with markup (behind blanks or a UTF-8 byte order mark) and holds an <svg
// element within its first kilobyte.
bool LooksLikeSvg(std::string_view head) {
    const std::string_view start = head.substr(0, 1024);
    const std::size_t first = start.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (first == std::string_view::npos || start[first] != '<') return false;
    return start.find("<svg") != std::string_view::npos;
}

}  // namespace

PictureKind PictureKindOf(std::string_view head) {
    for (const KnownPictureFormat& format : kPictureFormats) {
        for (const Signature signature : format.signatures) {
            if (Fits(head, signature)) return format.kind;
        }
    }
    return LooksLikeSvg(head) ? PictureKind::Svg : PictureKind::Unknown;
}

DecodedBy DecoderOf(PictureKind kind) { return KnownFormatFor(kind).decodedBy; }

bool LauncherShowsFormat(PictureKind kind) { return DecoderOf(kind) != DecodedBy::NotShown; }

std::string_view PictureKindName(PictureKind kind) { return KnownFormatFor(kind).name; }

}  // namespace ql
