/*
 * Words the warnings about the file's bytes and hands them to the caller's WarningList. The
 * functions keep no state and do not detect anything themselves: the caller passes in the decided
 * encoding, the cut first line or the read failure. Three of the four messages end in the same
 * advice on saving the file, while a failed read gets the system's reason and error code instead.
 */
#include "tools/qlcheck/warnings/EncodingWarnings.h"

#include <string>

#include "tools/qlcheck/wording/EncodingName.h"
#include "tools/qlcheck/wording/Wording.h"

namespace ql {

namespace {

constexpr const char* kSaveAsUtf8 = "save the file as UTF-8 (Notepad's default)";

}  // namespace

void WarnDoubtfulLine(WarningList& warnings, const EncodingDecision& encoding, std::uint64_t line) {
    // Only a code page reading can turn each byte of a UTF-8 character into a character of its
    // own. UTF-8 and the other forms go on to the undecodable warning, so a line gets one warning
    // or the other.
    if (!DecodesAsUtf8(encoding) && encoding.form == TextForm::CodePage) {
        warnings.Add(line, "utf8-in-ansi", [&] {
            return "bytes on this line form UTF-8 characters, but the file is read as " + EncodingName(encoding) +
                   " (" + EncodingReason(encoding) + "), so each of their bytes is a character of its own; " +
                   kSaveAsUtf8;
        });
        return;
    }
    warnings.Add(line, "undecodable", [&] {
        const std::string what = DecodesAsUtf8(encoding)
                                     ? "bytes on this line are not UTF-8"
                                     : "this line holds a surrogate without its partner, or the file an odd last byte";
        return what + ", though the file is read as " + EncodingName(encoding) +
               ": each such piece reads as the character U+FFFD; " + kSaveAsUtf8;
    });
}

void WarnUnmarkedUtf16(WarningList& warnings, bool firstLineCut) {
    warnings.Add(1, "utf16", [&] {
        return std::string(firstLineCut ? "the file looks like UTF-16 (Unicode) without a byte-order mark: "
                                        : "the file starts with a NUL byte: is it UTF-16 (Unicode) without a "
                                          "byte-order mark? ") +
               "the launcher knows UTF-16 only by its mark and reads nothing of such a file; " + kSaveAsUtf8;
    });
}

// The text is built at once and not in a lambda, because AddPastLimit is given a finished string.
void WarnReadError(WarningList& warnings, const ReadEndEvent& end) {
    std::string message = "the file could not be read on from this line (" + ToUtf8(end.failure.reason) + ", error " +
                          std::to_string(end.failure.code) + "): the reading stopped here";
    // A last line number of 0 means that no line was read before the failure, so the message must
    // not speak of earlier lines being shown.
    message += end.lastLineNumber == 0 ? ", so nothing of the file was read"
                                       : ", and nothing from here on was checked (the launcher stops here as well "
                                         "and shows only the lines before it)";
    warnings.AddPastLimit(end.cutLineNumber, "read-error", std::move(message));
}

}  // namespace ql
