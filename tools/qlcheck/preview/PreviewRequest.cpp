/*
 * Picks the preview's options out of the command line and gathers them into one PreviewRequest.
 * Take is offered one argument at a time and stores what it knows; Finish, called after the last,
 * joins the parts and checks that they belong together. The output file waits in request_ and the
 * other options in settings_, so they may come in any order. On failure both leave the reason in
 * problem_.
 */
#include "tools/qlcheck/preview/PreviewRequest.h"

#include "tools/qlcheck/wording/Utf8.h"

namespace ql {

namespace {

constexpr std::u16string_view kPreviewOption = u"--preview";
constexpr std::u16string_view kSizeOption = u"--size";
constexpr std::u16string_view kAllAvailableOption = u"--all-available";
// The endings that choose the picture's kind, in lower case.
constexpr std::u16string_view kPngEnding = u".png";
constexpr std::u16string_view kBmpEnding = u".bmp";

// Only the text is folded, and only A to Z, so lowerEnding must already be in lower case.
bool EndsWithInAnyCase(std::u16string_view text, std::u16string_view lowerEnding) {
    if (text.size() < lowerEnding.size()) return false;
    const std::u16string_view end = text.substr(text.size() - lowerEnding.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        const char16_t c = end[i] >= u'A' && end[i] <= u'Z' ? static_cast<char16_t>(end[i] - u'A' + u'a') : end[i];
        if (c != lowerEnding[i]) return false;
    }
    return true;
}

// Decimal digits only, 1..kLargestPreviewSide.
std::optional<int> ParseSide(std::u16string_view digits) {
    // Four digits are enough for the largest side and keep value at 9999 or less, so it cannot
    // overflow. Leading zeros count as digits: "0640" is 640, "00640" is refused.
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    int value = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    if (value < 1 || value > kLargestPreviewSide) return std::nullopt;
    return value;
}

}  // namespace

std::optional<PictureFormat> PictureFormatFor(std::u16string_view path) {
    if (EndsWithInAnyCase(path, kPngEnding)) return PictureFormat::Png;
    if (EndsWithInAnyCase(path, kBmpEnding)) return PictureFormat::Bmp;
    return std::nullopt;
}

std::optional<PixelSize> ParseScreenSize(std::u16string_view text) {
    // Splits at the first lower-case x. "640x480x2" fails because "480x2" is not all digits, and
    // "x480" because its width is empty.
    const std::size_t x = text.find(u'x');
    if (x == std::u16string_view::npos) return std::nullopt;
    const std::optional<int> width = ParseSide(text.substr(0, x));
    const std::optional<int> height = ParseSide(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return PixelSize{*width, *height};
}

// Stores the reason and returns Bad, so that Take can fail in one statement.
PreviewArguments::Taken PreviewArguments::Bad(std::string problem) {
    problem_ = std::move(problem);
    return Taken::Bad;
}

// i must be a valid index. It is left on the last argument used, so the caller's own step leads to
// the next one; with NotMine or Bad it does not move.
PreviewArguments::Taken PreviewArguments::Take(const std::vector<std::u16string>& args, std::size_t& i) {
    const bool hasNext = i + 1 < args.size();
    if (args[i] == kAllAvailableOption) {
        settings_.allAvailable = true;
        settingGiven_ = true;
        return Taken::Taken;
    }
    const std::string given = ToUtf8(args[i]) + (hasNext ? " " + ToUtf8(args[i + 1]) : std::string());
    if (args[i] == kSizeOption) {
        if (!hasNext) return Bad(given + " needs a screen size, WxH");
        const std::optional<PixelSize> size = ParseScreenSize(args[i + 1]);
        if (!size) {
            return Bad(given + ": a screen size is WxH, each side from 1 to " + std::to_string(kLargestPreviewSide) +
                       " pixels");
        }
        // A repeated --size replaces the earlier one, unlike a second --preview, which is refused.
        settings_.screen = *size;
        settingGiven_ = true;
        ++i;
        return Taken::Taken;
    }
    if (args[i] == kPreviewOption) {
        const std::string endings = ToUtf8(kPngEnding) + " or " + ToUtf8(kBmpEnding);
        if (!hasNext) return Bad(given + " needs the picture's file name, ending in " + endings);
        // Tested before the file name, so a second --preview gets this message even when its
        // ending is wrong too.
        if (request_) return Bad(given + ": one picture at a time");
        const std::optional<PictureFormat> format = PictureFormatFor(args[i + 1]);
        if (!format) return Bad(given + ": the picture's name ends in " + endings);
        request_ = PreviewRequest{args[i + 1], *format};
        ++i;
        return Taken::Taken;
    }
    return Taken::NotMine;
}

bool PreviewArguments::Finish(std::optional<PreviewRequest>& request) {
    if (!request_) {
        // Clears whatever the caller's variable held, so no old request survives a run without
        // --preview.
        request.reset();
        if (settingGiven_) {
            problem_ = ToUtf8(kSizeOption) + " and " + ToUtf8(kAllAvailableOption) + " need " + ToUtf8(kPreviewOption);
        }
        return !settingGiven_;
    }
    // The settings are copied first and the file and format put on top. In the other order the
    // empty file name in settings_ would overwrite the real one.
    request = settings_;
    request->out = request_->out;
    request->format = request_->format;
    return true;
}

}  // namespace ql
