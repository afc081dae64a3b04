/*
 * Puts an EncodingDecision into words in three ways: a name and a reason for people, and a fixed
 * code for the JSON report. Each function works from the decision alone and keeps no state.
 */
#include "tools/qlcheck/wording/EncodingName.h"

#include "tools/qlcheck/wording/Wording.h"

namespace ql {

std::string EncodingName(const EncodingDecision& decision) {
    const std::string mark = decision.mark ? ", mark" : ", no mark";
    switch (decision.form) {
        case TextForm::Utf8: return "UTF-8" + mark;
        case TextForm::Utf16Le: return "UTF-16 LE" + mark;
        case TextForm::Utf16Be: return "UTF-16 BE" + mark;
        case TextForm::CodePage: break;
    }
    // Only the code page form gets here, since the other forms return inside the switch. The mark
    // is left out of its name.
    const std::string name = "ANSI code page " + std::to_string(decision.codePage);
    return DecodesAsUtf8(decision) ? name + ", UTF-8" : name;
}

std::string EncodingReason(const EncodingDecision& decision) {
    if (decision.mark) return {};
    const std::string sample = "its first " + std::to_string(kEncodingSampleSize / 1024) + " KB";
    if (decision.form == TextForm::Utf8) return sample + " are UTF-8, with characters beyond ASCII";
    // Line numbers count from 1 here, so 0 means that no line broke the UTF-8 rules and the last
    // reason applies.
    if (decision.notUtf8Line != 0) return "no mark, and " + LineName(decision.notUtf8Line) + " is not UTF-8";
    return "no mark, and " + sample + " hold no UTF-8 character beyond ASCII";
}

const char* EncodingCode(const EncodingDecision& decision) {
    switch (decision.form) {
        case TextForm::Utf8: return "utf-8";
        case TextForm::Utf16Le: return "utf-16le";
        case TextForm::Utf16Be: return "utf-16be";
        case TextForm::CodePage: break;
    }
    return "ansi";
}

}  // namespace ql
