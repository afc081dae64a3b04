/*
 * Reads the arguments once from left to right, looking each up in kQlcheckOptions and taking what
 * is no option as a menu's name. The first problem ends the reading: its text goes into the
 * result, next to whatever was read before it. Rules that need the whole line, such as a picture
 * asked of a fleet, are checked after the loop, so for them the order of the options does not
 * matter. The messages that name options are built from the table as constants.
 */
#include "tools/qlcheck/QlcheckArguments.h"

#include "tools/qlcheck/QlcheckOptions.h"
#include "tools/qlcheck/wording/Utf8.h"

namespace ql {

namespace {

// Both the parser's limit and the number its error message prints, so the two cannot disagree.
constexpr std::uint32_t kLargestCodePage = 65535;

// The problems that name options, with the names taken from the table.
struct NoCodePageNumberText {
    template <class Out>
    static constexpr void Write(Out& out) {
        out << ": no code page's number (1 to " << kLargestCodePage << ")";
    }
};
constexpr auto kNoCodePageNumber = CompiledText<NoCodePageNumberText>();

struct NoScreenSizeText {
    template <class Out>
    static constexpr void Write(Out& out) {
        out << ": a screen size is WxH, each side from 1 to " << kLargestPreviewSide << " pixels";
    }
};
constexpr auto kNoScreenSize = CompiledText<NoScreenSizeText>();

struct SettingsWithoutPreviewText {
    template <class Out>
    static constexpr void Write(Out& out) {
        out << NameOf(QlcheckOptionId::Size) << " and " << NameOf(QlcheckOptionId::AllAvailable) << " need "
            << NameOf(QlcheckOptionId::Preview);
    }
};
constexpr auto kSettingsWithoutPreview = CompiledText<SettingsWithoutPreviewText>();

struct FleetOfCommandTailText {
    template <class Out>
    static constexpr void Write(Out& out) {
        out << NameOf(QlcheckOptionId::Fleet) << " reads menu files and folders, not a command tail";
    }
};
constexpr auto kFleetOfCommandTail = CompiledText<FleetOfCommandTailText>();

struct PreviewOfFleetText {
    template <class Out>
    static constexpr void Write(Out& out) {
        out << NameOf(QlcheckOptionId::Preview) << " draws the screen of one menu: name one menu file";
    }
};
constexpr auto kPreviewOfFleet = CompiledText<PreviewOfFleetText>();

// The pointer returned points into the constant table, so it stays valid for the whole run. Null
// means the argument is no option, which leaves the caller to tell a menu's name from a mistyped
// option.
const QlcheckOption* FindOption(std::u16string_view name) {
    for (const QlcheckOption& option : kQlcheckOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// A code page's number: 1 to kLargestCodePage in decimal digits; 0 for anything else.
std::uint32_t ParseCodePage(std::u16string_view text) {
    std::uint32_t number = 0;
    for (const char16_t c : text) {
        // The size is tested before multiplying, so the number cannot overflow however long the
        // text is: at most 6553 passes, and 6553 * 10 + 9 is 65539. "65536" therefore gets through
        // the loop and is refused by the last line, while "655360" is refused at its sixth digit.
        // An empty text gives 0, and leading zeros are accepted: "0437" is 437.
        if (c < u'0' || c > u'9' || number > kLargestCodePage / 10) return 0;
        number = number * 10 + static_cast<std::uint32_t>(c - u'0');
    }
    return number <= kLargestCodePage ? number : 0;
}

}  // namespace

QlcheckArguments ParseQlcheckArguments(const std::vector<std::u16string>& args) {
    QlcheckArguments options;
    // The command tail counts as soon as it is given, even as an empty text, because the optional
    // is tested and not its content.
    const auto named = [&] { return !options.files.empty() || options.commandTail; };
    // Returns a copy of the options with the fields read so far still set, so it is the non-empty
    // problem that tells a failure.
    const auto bad = [&](std::string problem) {
        options.problem = std::move(problem);
        return options;
    };
    // Files and a command tail exclude each other, whichever comes first, and so do two command
    // tails. Several files do not come here: they make a fleet.
    const auto secondMenu = [&](const std::u16string& given) {
        return bad(ToUtf8(given) + ": one menu file at a time, and it is already named");
    };
    // Held apart from the settings until the loop ends, because --size may come before --preview,
    // and one without a picture has to be noticed.
    std::optional<PreviewRequest> picture;  // --preview OUT
    PreviewRequest settings;                // --size and --all-available, before or after it
    bool settingGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::u16string& arg = args[i];
        const QlcheckOption* const option = FindOption(arg);
        if (option == nullptr) {
            // A file whose name starts with a dash has to be given through the File option, whose
            // value is not looked at here. An empty argument goes on as a menu's name.
            if (!arg.empty() && arg[0] == u'-') return bad(ToUtf8(arg) + ": no option of qlcheck");
            if (options.commandTail) return secondMenu(arg);
            options.files.push_back(MenuName{arg, false});
            continue;
        }
        if (option->value != nullptr && i + 1 == args.size()) return bad(ToUtf8(arg) + " " + option->missing);
        // Steps over the value, so the next round does not read it as an argument of its own. It
        // is taken whatever it looks like: "--report --json" names a page called "--json". An
        // option without a value uses its own name here, which keeps the reference valid.
        const std::u16string& value = option->value != nullptr ? args[++i] : arg;
        const auto given = [&] { return ToUtf8(arg) + " " + ToUtf8(value); };  // for a problem with the value
        switch (option->id) {
            case QlcheckOptionId::Help: options.help = true; return options;
            case QlcheckOptionId::Json: options.json = true; break;
            case QlcheckOptionId::CheckHere: options.checkHere = true; break;
            case QlcheckOptionId::Fleet: options.fleet = true; break;
            case QlcheckOptionId::Report:
                if (options.report) return bad(given() + ": one page at a time");
                options.report = value;
                // A page belongs to a fleet, so this makes even one menu a fleet.
                options.fleet = true;
                break;
            case QlcheckOptionId::CodePage:
                // 0 stands for "not given", which works because ParseCodePage returns 0 only for a
                // text that is refused.
                if (options.codePage != 0) {
                    return bad(ToUtf8(arg) + ": one code page at a time, and it is already named");
                }
                options.codePage = ParseCodePage(value);
                if (options.codePage == 0) return bad(given() + kNoCodePageNumber.c_str());
                break;
            case QlcheckOptionId::File:
                if (options.commandTail) return secondMenu(arg + u" " + value);
                // The true marks the name as exact: Fleet::Name then takes it for a file without
                // asking whether it is a folder.
                options.files.push_back(MenuName{value, true});
                break;
            case QlcheckOptionId::CommandTail:
                if (named()) return secondMenu(arg + u" " + value);
                options.commandTail = value;
                break;
            case QlcheckOptionId::Preview: {
                if (picture) return bad(given() + ": one picture at a time");
                const std::optional<PictureFormat> format = PictureFormatFor(value);
                if (!format) return bad(given() + ": the picture's name ends in " + kPictureEndings.c_str());
                picture = PreviewRequest{value, *format};
                break;
            }
            case QlcheckOptionId::Size: {
                const std::optional<PixelSize> size = ParseScreenSize(value);
                if (!size) return bad(given() + kNoScreenSize.c_str());
                // Given more than once, the last size counts, unlike --preview and --report, which
                // refuse a second.
                settings.screen = *size;
                settingGiven = true;
                break;
            }
            case QlcheckOptionId::AllAvailable:
                settings.allAvailable = true;
                settingGiven = true;
                break;
        }
    }
    // The picture brings the file name and format, the settings bring the screen and availability;
    // neither overwrites the other's part.
    if (picture) {
        settings.out = picture->out;
        settings.format = picture->format;
        options.preview = settings;
    } else if (settingGiven) {
        return bad(kSettingsWithoutPreview.c_str());
    }
    if (!named()) return bad("no menu file named");
    // Two or more files make a fleet without being asked; this has to be settled before the two
    // checks below, which rely on it.
    options.fleet = options.fleet || options.files.size() > 1;
    if (options.fleet && options.commandTail) return bad(kFleetOfCommandTail.c_str());
    if (options.fleet && options.preview) return bad(kPreviewOfFleet.c_str());
    return options;
}

}  // namespace ql
