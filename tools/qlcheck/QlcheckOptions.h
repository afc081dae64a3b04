#pragma once
// qlcheck's command line, described once: each option's name, its value, and where the usage's
// synopsis shows it. The parsing (QlcheckArguments) and the usage text (QlcheckUsage.h) both
// work from this table; FILE and MENU... are the arguments that are no option.

#include <array>
#include <cstddef>
#include <string_view>

#include "config/ConfigPath.h"
#include "tools/qlcheck/preview/PreviewRequest.h"
#include "tools/qlcheck/wording/CompiledText.h"

namespace ql {

enum class QlcheckOptionId {
    Json,
    CodePage,
    File,
    CommandTail,
    Preview,
    Size,
    AllAvailable,
    CheckHere,
    Fleet,
    Report,
    Help,
};

// Where the usage's synopsis shows an option.
enum class SynopsisPlace {
    EveryForm,  // in front of every form of the command: [--json]
    MenuForm,   // a form of its own, naming the one menu: -f FILE
    Preview,    // in PREVIEW, the options of a picture of the screen
    Fleet,      // in the form for many menus
    Nowhere,    // told of in the text only
};

struct QlcheckOption {
    QlcheckOptionId id;
    std::u16string_view name;  // matched whole and case-sensitively
    const char* value;         // its value's placeholder, such as "N"; null: it takes none
    const char* missing;       // what the error says after the name when the value is missing
    SynopsisPlace place;
    bool bracketed;  // the synopsis shows it in brackets: it may be left out
};

// An ASCII name, such as an option's, among the pieces of a compiled text.
struct AsciiName {
    std::u16string_view name;
};
template <std::size_t Room>
constexpr TextWriter<Room>& operator<<(TextWriter<Room>& out, AsciiName text) {
    for (const char16_t c : text.name) out << static_cast<char>(c);
    return out;
}

struct PictureEndingsText {
    template <class Out>
    static constexpr void Write(Out& out) {
        out << AsciiName{kPngEnding} << " or " << AsciiName{kBmpEnding};
    }
};
inline constexpr auto kPictureEndings = CompiledText<PictureEndingsText>();  // ".png or .bmp"

struct PictureNameText {
    template <class Out>
    static constexpr void Write(Out& out) {
        out << "OUT" << AsciiName{kPngEnding} << "|OUT" << AsciiName{kBmpEnding};
    }
};
inline constexpr auto kPictureName = CompiledText<PictureNameText>();

struct NoPictureNameText {
    template <class Out>
    static constexpr void Write(Out& out) {
        out << "needs the picture's file name, ending in " << kPictureEndings.c_str();
    }
};
inline constexpr auto kNoPictureName = CompiledText<NoPictureNameText>();

// In the order of their ids, which is the order the synopsis shows them in.
inline constexpr std::array<QlcheckOption, 11> kQlcheckOptions = {{
    {QlcheckOptionId::Json, u"--json", nullptr, nullptr, SynopsisPlace::EveryForm, true},
    {QlcheckOptionId::CodePage, u"--code-page", "N", "needs a code page's number", SynopsisPlace::EveryForm, true},
    {QlcheckOptionId::File, kFileOption, "FILE", "needs a file name", SynopsisPlace::MenuForm, false},
    {QlcheckOptionId::CommandTail, u"--command-tail", "TEXT", "needs a text", SynopsisPlace::MenuForm, false},
    {QlcheckOptionId::Preview, u"--preview", kPictureName.c_str(), kNoPictureName.c_str(), SynopsisPlace::Preview,
     false},
    {QlcheckOptionId::Size, u"--size", "WxH", "needs a screen size, WxH", SynopsisPlace::Preview, true},
    {QlcheckOptionId::AllAvailable, u"--all-available", nullptr, nullptr, SynopsisPlace::Preview, true},
    {QlcheckOptionId::CheckHere, u"--check-here", nullptr, nullptr, SynopsisPlace::Fleet, true},
    {QlcheckOptionId::Fleet, u"--fleet", nullptr, nullptr, SynopsisPlace::Fleet, true},
    {QlcheckOptionId::Report, u"--report", "PAGE.html", "needs the page's file name", SynopsisPlace::Fleet, true},
    {QlcheckOptionId::Help, u"--help", nullptr, nullptr, SynopsisPlace::Nowhere, true},
}};

// Each row at its id, and each option that takes a value with the words for its lack.
constexpr bool RowsInOrderAndWhole() {
    for (std::size_t i = 0; i < kQlcheckOptions.size(); ++i) {
        const QlcheckOption& option = kQlcheckOptions[i];
        if (static_cast<std::size_t>(option.id) != i || (option.value != nullptr && option.missing == nullptr)) {
            return false;
        }
    }
    return true;
}
static_assert(RowsInOrderAndWhole(), "the option table is in the order of its ids, and whole");

// The option of this id.
constexpr const QlcheckOption& QlcheckOptionFor(QlcheckOptionId id) {
    return kQlcheckOptions[static_cast<std::size_t>(id)];
}

// An option's name, for a compiled text.
constexpr AsciiName NameOf(QlcheckOptionId id) { return AsciiName{QlcheckOptionFor(id).name}; }

}  // namespace ql
