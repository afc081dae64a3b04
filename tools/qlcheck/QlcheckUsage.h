/*
 * Builds the whole help text as one constant: QlcheckUsageText::Write puts the pieces in order,
 * and CompiledText turns them into kQlcheckUsageText. The synopsis comes from walking
 * kQlcheckOptions and choosing rows by their SynopsisPlace, so a new row with a place shows up
 * there by itself. The prose below it names options one by one and has to be extended by hand.
 */
#pragma once
// qlcheck's usage text: the synopsis made from the option table, the prose naming the options
// through it, and the numbers it names taken from where they are set.

#include "seams/CodePage.h"
#include "tools/qlcheck/Qlcheck.h"
#include "tools/qlcheck/QlcheckOptions.h"
#include "tools/qlcheck/fleet/FleetRun.h"
#include "tools/qlcheck/wording/Wording.h"

namespace ql {

// An option with its value's placeholder: "--code-page N".
struct OptionForm {
    QlcheckOptionId id;
};
// Room is left open, so an option can be written into a text of any size. The static type
// OptionForm, rather than a bare id, is what selects this form with the placeholder; NameOf gives
// the name alone.
template <std::size_t Room>
constexpr TextWriter<Room>& operator<<(TextWriter<Room>& out, OptionForm form) {
    const QlcheckOption& option = QlcheckOptionFor(form.id);
    out << AsciiName{option.name};
    // Null means the option takes no value, so there is nothing to stream after the name.
    if (option.value != nullptr) out << ' ' << option.value;
    return out;
}

struct QlcheckUsageText {
    // The last sentence of the text prints only kQlcheckNotOpened for all these failures. If one
    // of them got a status of its own, that sentence would be wrong, so the build stops instead.
    static_assert(kQlcheckNoPicture == kQlcheckNotOpened && kQlcheckUsage == kQlcheckNotOpened &&
                      kQlcheckNotWritten == kQlcheckNotOpened,
                  "the usage text gives these one exit status");

    // The options the synopsis shows in this place, each after a blank: " [--json] [--code-page N]".
    template <class Out>
    static constexpr void Place(Out& out, SynopsisPlace place) {
        // Options come out in table order. Each brings its own blank in front, so callers add
        // none, and a place without rows writes nothing.
        for (const QlcheckOption& option : kQlcheckOptions) {
            if (option.place != place) continue;
            out << ' ';
            // The brackets enclose the name and its value together, as in " [--size WxH]"; an
            // option that is not bracketed is written bare, as in " --command-tail TEXT".
            if (option.bracketed) out << '[';
            out << OptionForm{option.id};
            if (option.bracketed) out << ']';
        }
    }

    template <class Out>
    static constexpr void Write(Out& out) {
        using Id = QlcheckOptionId;
        // One menu, as FILE or through a form of its own; then many menus.
        const auto oneMenu = [&](const char* command) {
            // Ends in a blank, so the caller writes FILE or the option's form straight after it.
            // PREVIEW is only named here; its options are spelled out once, further down.
            out << command;
            Place(out, SynopsisPlace::EveryForm);
            out << " [PREVIEW] ";
        };
        oneMenu("usage: qlcheck");
        out << "FILE\n";
        // Gives each MenuForm row a line of its own, such as "qlcheck [--json] [--code-page N]
        // [PREVIEW] --command-tail TEXT". The seven blanks in front match the width of "usage: ",
        // which lines the commands up.
        for (const QlcheckOption& option : kQlcheckOptions) {
            if (option.place != SynopsisPlace::MenuForm) continue;
            oneMenu("       qlcheck");
            out << OptionForm{option.id} << '\n';
        }
        // The form for many menus leaves out PREVIEW, because ParseQlcheckArguments refuses a
        // picture of a fleet.
        out << "       qlcheck";
        Place(out, SynopsisPlace::EveryForm);
        Place(out, SynopsisPlace::Fleet);
        out << "\n               MENU...\n"
               "PREVIEW:";
        Place(out, SynopsisPlace::Preview);
        // Line ends are fixed inside the literals and nothing wraps the text. A longer option name
        // or number makes its line longer, so the breaks around it need another look after such a
        // change.
        out << "\nReads the menu file exactly as the launcher would: FILE as the launcher's " << AsciiName{kFileOption}
            << " \"FILE\", or\n"
               "TEXT as the launcher's whole command tail. Prints the window settings, the "
            << kEntryCountWord
            << " entries\n"
               "with their availability, and a warning for everything the launcher would ignore or read\n"
               "in an unexpected way. "
            << NameOf(Id::Json) << " prints one JSON object instead.\n"
            << OptionForm{Id::CodePage}
            << " reads a file that has no byte-order mark and is not UTF-8 as the launcher\n"
               "does on a system whose ANSI code page is "
            << QlcheckOptionFor(Id::CodePage).value << " (default: this system's; " << kWindows1252Number
            << " outside Windows).\n"
            << NameOf(Id::Preview)
            << " also draws the launcher's screen for the menu into OUT (PNG or 24-bit BMP),\n"
               "with the QLauncher.exe beside qlcheck.exe, without showing or starting anything: a\n"
               "screen of "
            << NameOf(Id::Size) << " (default " << kDefaultPreviewScreen.width << kModeSeparator
            << kDefaultPreviewScreen.height
            << ", the mode the launcher sets), entries available as\n"
               "on this machine or, with "
            << NameOf(Id::AllAvailable)
            << ", every entry that names a program. Windows only\n"
               "(qlcheck.exe, also under Wine).\n"
            << NameOf(Id::Help)
            << " prints this text.\n"
               "MENU...: many menus in one run (or one, with "
            << NameOf(Id::Fleet) << "), each a FILE, " << OptionForm{Id::File}
            << " or a folder,\n"
               "which stands for the files directly in it named *.txt or *.ini. Prints a line for each\n"
               "menu, worst first, then the menus grouped by what the launcher would show and start, each\n"
               "smaller group with its differences from the largest; "
            << NameOf(Id::Json)
            << " prints one JSON object with\n"
               "each menu's report. At most "
            << kFleetRecordLimit
            << " menus a run. The programs, pictures and K: directories the\n"
               "menus name are not looked for on this machine (they are the kiosks'), unless "
            << NameOf(Id::CheckHere) << ".\n"
            << OptionForm{Id::Report} << " also writes the fleet's page for a browser (with " << NameOf(Id::Report)
            << ", even one menu is\n"
               "a fleet): the summary, the groups with their differences and each menu's warnings, one file\n"
               "that needs nothing else; qlcheck.exe also draws each group's screen into it, as "
            << NameOf(Id::Preview)
            << "\n"
               "does (with "
            << NameOf(Id::AllAvailable) << " unless " << NameOf(Id::CheckHere)
            << ").\n"
               "Exit status: "
            << kQlcheckClean << " no warnings, " << kQlcheckWarnings << " warnings, " << kQlcheckNotOpened
            << " the file cannot be opened, the picture cannot\n"
               "be made (or bad arguments, or the report cannot be written); for many menus, the worst of theirs.\n";
    }
};
// Being inline, this is one object shared by all files that include the header; being constexpr,
// it is made by the compiler, so everything Write calls has to be constexpr too.
inline constexpr auto kQlcheckUsageText = CompiledText<QlcheckUsageText>();

}  // namespace ql
