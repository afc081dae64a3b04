#include "tools/qlcheck/Qlcheck.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <optional>

#include "config/ConfigPath.h"
#include "config/ConfigurationReader.h"
#include "config/QuotedOption.h"
#include "tools/qlcheck/FleetReport.h"
#include "tools/qlcheck/report/JsonWriter.h"
#include "tools/qlcheck/report/LoadReport.h"
#include "tools/qlcheck/RecordingView.h"
#include "tools/qlcheck/fleet/BothWriters.h"
#include "tools/qlcheck/fleet/FleetJsonReport.h"
#include "tools/qlcheck/fleet/FleetRun.h"
#include "tools/qlcheck/fleet/FleetTextReport.h"
#include "tools/qlcheck/report/JsonReport.h"
#include "tools/qlcheck/preview/PreviewViews.h"
#include "tools/qlcheck/report/TextReport.h"
#include "tools/qlcheck/warnings/ReadChecker.h"
#include "tools/qlcheck/wording/CompiledText.h"
#include "tools/qlcheck/wording/EncodingName.h"
#include "tools/qlcheck/wording/Utf8.h"
#include "tools/qlcheck/wording/Wording.h"

namespace ql {

namespace {

constexpr std::uint32_t kLargestCodePage = 65535;

// The usage text, with the numbers it names taken from where they are set.
struct UsageText {
    static_assert(kQlcheckNoPicture == kQlcheckNotOpened && kQlcheckUsage == kQlcheckNotOpened &&
                      kQlcheckNotWritten == kQlcheckNotOpened,
                  "the usage text gives these one exit status");
    template <class Out>
    static constexpr void Write(Out& out) {
        out << "usage: qlcheck [--json] [--code-page N] [PREVIEW] FILE\n"
               "       qlcheck [--json] [--code-page N] [PREVIEW] -f FILE\n"
               "       qlcheck [--json] [--code-page N] [PREVIEW] --command-tail TEXT\n"
               "       qlcheck [--json] [--code-page N] [--check-here] [--fleet] [--report PAGE.html]\n"
               "               MENU...\n"
               "PREVIEW: --preview OUT.png|OUT.bmp [--size WxH] [--all-available]\n"
               "Reads the menu file exactly as the launcher would: FILE as the launcher's -f \"FILE\", or\n"
               "TEXT as the launcher's whole command tail. Prints the window settings, the "
            << kEntryCountWord
            << " entries\n"
               "with their availability, and a warning for everything the launcher would ignore or read\n"
               "in an unexpected way. --json prints one JSON object instead.\n"
               "--code-page N reads a file that has no byte-order mark and is not UTF-8 as the launcher\n"
               "does on a system whose ANSI code page is N (default: this system's; "
            << kWindows1252Number
            << " outside Windows).\n"
               "--preview also draws the launcher's screen for the menu into OUT (PNG or 24-bit BMP),\n"
               "with the QLauncher.exe beside qlcheck.exe, without showing or starting anything: a\n"
               "screen of --size (default "
            << kDefaultPreviewScreen.width << kModeSeparator << kDefaultPreviewScreen.height
            << ", the mode the launcher sets), entries available as\n"
               "on this machine or, with --all-available, every entry that names a program. Windows only\n"
               "(qlcheck.exe, also under Wine).\n"
               "--help prints this text.\n"
               "MENU...: many menus in one run (or one, with --fleet), each a FILE, -f FILE or a folder,\n"
               "which stands for the files directly in it named *.txt or *.ini. Prints a line for each\n"
               "menu, worst first, then the menus grouped by what the launcher would show and start, each\n"
               "smaller group with its differences from the largest; --json prints one JSON object with\n"
               "each menu's report. At most "
            << kFleetRecordLimit
            << " menus a run. The programs, pictures and K: directories the\n"
               "menus name are not looked for on this machine (they are the kiosks'), unless --check-here.\n"
               "--report PAGE.html also writes the fleet's page for a browser (with --report, even one menu is\n"
               "a fleet): the summary, the groups with their differences and each menu's warnings, one file\n"
               "that needs nothing else; qlcheck.exe also draws each group's screen into it, as --preview\n"
               "does (with --all-available unless --check-here).\n"
               "Exit status: "
            << kQlcheckClean << " no warnings, " << kQlcheckWarnings << " warnings, " << kQlcheckNotOpened
            << " the file cannot be opened, the picture cannot\n"
               "be made (or bad arguments, or the report cannot be written); for many menus, the worst of theirs.\n";
    }
};
constexpr auto kUsage = CompiledText<UsageText>();

struct NoCodePageNumberText {
    template <class Out>
    static constexpr void Write(Out& out) {
        out << ": no code page's number (1 to " << kLargestCodePage << ")";
    }
};
constexpr auto kNoCodePageNumber = CompiledText<NoCodePageNumberText>();

constexpr const char* kPreviewOneMenu = "--preview draws the screen of one menu: name one menu file";

constexpr const char* kPreviewNeedsWindows =
    "qlcheck: --preview draws with the launcher's own window and needs Windows: run qlcheck.exe\n"
    "(on Linux under Wine: wine qlcheck.exe --preview ...).\n";

// qlcheck's own options; FILE also comes behind the launcher's own -f.
constexpr std::u16string_view kHelpOption = u"--help";
constexpr std::u16string_view kJsonOption = u"--json";
constexpr std::u16string_view kCommandTailOption = u"--command-tail";
constexpr std::u16string_view kCodePageOption = u"--code-page";
constexpr std::u16string_view kCheckHereOption = u"--check-here";
constexpr std::u16string_view kFleetOption = u"--fleet";
constexpr std::u16string_view kReportOption = u"--report";

struct Options {
    bool help = false;    // --help: the usage text alone
    std::string problem;  // what is wrong with the arguments, else empty
    bool json = false;
    std::vector<MenuName> files;                // FILE or -f FILE, each; more than one: a fleet
    bool fleet = false;                         // more than one menu named, or --fleet
    bool checkHere = false;                     // --check-here: a fleet's paths are looked for here
    std::optional<std::u16string> report;       // --report PAGE: a fleet's page
    std::optional<std::u16string> commandTail;  // --command-tail TEXT
    std::optional<PreviewRequest> preview;      // --preview OUT [--size WxH] [--all-available]
    std::uint32_t codePage = 0;                 // --code-page N; 0: the system's
};

// A code page's number: 1 to kLargestCodePage in decimal digits; 0 for anything else.
std::uint32_t ParseCodePage(std::u16string_view text) {
    std::uint32_t number = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9' || number > kLargestCodePage / 10) return 0;
        number = number * 10 + static_cast<std::uint32_t>(c - u'0');
    }
    return number <= kLargestCodePage ? number : 0;
}

// The arguments, or the first problem with them.
Options ParseArguments(const std::vector<std::u16string>& args) {
    Options options;
    const auto named = [&] { return !options.files.empty() || options.commandTail; };
    const auto bad = [&](std::string problem) {
        options.problem = std::move(problem);
        return options;
    };
    const auto secondMenu = [&](const std::u16string& arg) {
        return bad(ToUtf8(arg) + ": one menu file at a time, and it is already named");
    };
    PreviewArguments preview;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::u16string& arg = args[i];
        const bool hasNext = i + 1 < args.size();
        const PreviewArguments::Taken taken = preview.Take(args, i);
        if (taken == PreviewArguments::Taken::Bad) return bad(preview.problem());
        if (taken == PreviewArguments::Taken::Taken) continue;
        if (arg == kHelpOption) {
            options.help = true;
            return options;
        }
        if (arg == kJsonOption) {
            options.json = true;
        } else if (arg == kCheckHereOption) {
            options.checkHere = true;
        } else if (arg == kFleetOption) {
            options.fleet = true;
        } else if (arg == kReportOption) {
            if (!hasNext) return bad(ToUtf8(arg) + " needs the page's file name");
            if (options.report) return bad(ToUtf8(arg) + " " + ToUtf8(args[i + 1]) + ": one page at a time");
            options.report = args[++i];
            options.fleet = true;
        } else if (arg == kCodePageOption) {
            if (!hasNext) return bad(ToUtf8(arg) + " needs a code page's number");
            if (options.codePage != 0) return bad(ToUtf8(arg) + ": one code page at a time, and it is already named");
            options.codePage = ParseCodePage(args[++i]);
            if (options.codePage == 0) return bad(ToUtf8(arg) + " " + ToUtf8(args[i]) + kNoCodePageNumber.c_str());
        } else if (arg == kCommandTailOption || arg == kFileOption) {
            const bool file = arg == kFileOption;
            if (!hasNext) return bad(ToUtf8(arg) + (file ? " needs a file name" : " needs a text"));
            if (options.commandTail || (!file && named())) return secondMenu(arg + u" " + args[i + 1]);
            ++i;
            if (file) {
                options.files.push_back(MenuName{args[i], true});
            } else {
                options.commandTail = args[i];
            }
        } else if (!arg.empty() && arg[0] == u'-') {
            return bad(ToUtf8(arg) + ": no option of qlcheck");
        } else if (options.commandTail) {
            return secondMenu(arg);
        } else {
            options.files.push_back(MenuName{arg, false});
        }
    }
    if (!preview.Finish(options.preview)) return bad(preview.problem());
    if (!named()) return bad("no menu file named");
    options.fleet = options.fleet || options.files.size() > 1;
    if (options.fleet && options.commandTail) return bad("--fleet reads menu files and folders, not a command tail");
    if (options.fleet && options.preview) return bad(kPreviewOneMenu);
    return options;
}

const CodePage* FindCodePage(QlcheckSystem& system, std::uint32_t number) {
    // Known to every Windows that can be set to it, and read by the reader itself.
    if (number == kUtf8CodePage) return &Utf8AsCodePage();
    if (system.codePages) return system.codePages(number);
    return number == 0 || number == Windows1252().Number() ? &Windows1252() : nullptr;
}

// Reads with the warnings hooks, then looks at the entries and the files they name.
void Check(CheckResult& result, const std::function<void(ReadChecker&, CheckConfigFiles&)>& load, QlcheckSystem& system,
           const CodePage& ansi) {
    CheckConfigFiles api(system.open, ansi);
    if (system.preview) system.preview->Follow(result.config);
    ReadChecker checker(result.warnings, result.facts);
    load(checker, api);
    result.opened = api.opened();
    if (!result.opened) {
        // Without a path the file is not even looked for.
        result.notOpened = result.facts.pathRule == ConfigPathRule::NoOption  ? NotOpened::NoFileOption
                           : result.facts.pathRule == ConfigPathRule::TooLong ? NotOpened::PathTooLong
                           : result.config.configPath.empty()                 ? NotOpened::EmptyPath
                                                                              : api.notOpened();
        return;
    }

    const CheckSeams seams{system.files, system.probe, system.pictures};
    result.windowPictures = CheckWindowImages(result.facts, seams, result.warnings);
    result.checks = CheckEntries(result.entries, result.facts, seams, result.warnings);
    if (system.probe) {
        result.probed = true;
        result.driveK = system.probe->DriveKTarget();
    }
    result.warnings.SortByLine();
}

}  // namespace

int QlcheckExitCode(const CheckResult& result) {
    if (!result.opened) return kQlcheckNotOpened;
    if (result.facts.nothingRead) return kQlcheckNotRead;
    return result.warnings.empty() ? kQlcheckClean : kQlcheckWarnings;
}

std::unique_ptr<CheckResult> CheckMenu(std::u16string commandTail, QlcheckSystem& system, LauncherView& view,
                                       const CodePage& ansi) {
    auto result = std::make_unique<CheckResult>();
    result->commandTail = std::move(commandTail);
    result->menuPath = NamedConfigPath(result->commandTail);
    Check(
        *result,
        [&](ReadChecker& checker, CheckConfigFiles& api) {
            LoadConfiguration(result->commandTail, view, api, result->entries, result->config, &checker);
        },
        system, ansi);
    return result;
}

std::unique_ptr<CheckResult> CheckMenuFile(std::u16string_view file, QlcheckSystem& system, LauncherView& view,
                                           const CodePage& ansi) {
    auto result = std::make_unique<CheckResult>();
    // The report names the command tail that makes the launcher read this file.
    result->commandTail = std::u16string(kFileOption) + u" \"" + std::u16string(file) + u"\"";
    if (file.find(u'"') != std::u16string_view::npos) {
        // -f "..." ends the path at its first double quote: no command tail names this file.
        ResetConfiguration(result->entries, result->config);
        result->menuPath = file;
        result->notOpened = NotOpened::QuoteInPath;
        return result;
    }
    result->menuPath = TrimBlanks(file);
    Check(
        *result,
        [&](ReadChecker& checker, CheckConfigFiles& api) {
            TextField path;
            checker.OnConfigPath(QuotedConfigPath(file, path), path.view());
            LoadConfigurationFile(path.view(), view, api, result->entries, result->config, &checker);
        },
        system, ansi);
    // The path between the quotes has a limit of its own.
    if (result->notOpened == NotOpened::PathTooLong) result->notOpened = NotOpened::QuotedPathTooLong;
    return result;
}

namespace {

int RunChecked(const std::vector<std::u16string>& args, QlcheckSystem& system, const ReportSink& write,
               std::string& error) {
    const Options parsed = ParseArguments(args);
    if (parsed.help) return write(kUsage.c_str()) ? kQlcheckClean : kQlcheckNotWritten;
    if (!parsed.problem.empty()) {
        error = "qlcheck: " + parsed.problem + "\n" + kUsage.c_str();
        return kQlcheckUsage;
    }
    const Options* const options = &parsed;
    const CodePage* ansi = FindCodePage(system, options->codePage);
    if (ansi == nullptr) {
        error = "qlcheck: this system knows no code page " + std::to_string(options->codePage) + "\n";
        return kQlcheckUsage;
    }
    if (options->fleet) {
        const std::unique_ptr<FleetWriter> writer =
            options->json ? MakeFleetJsonReport(write) : MakeFleetTextReport(write);
        if (!options->report) return RunFleet(options->files, options->checkHere, system, *ansi, *writer);
        FleetReport page(system, *options->report, !options->checkHere);
        if (!page.Start()) {
            error = page.error();
            return kQlcheckNoPicture;
        }
        BothWriters both(*writer, page);
        const int exitCode = RunFleet(options->files, options->checkHere, system, *ansi, both);
        error += page.error();
        return exitCode;
    }
    LauncherView* window = nullptr;  // the preview's launcher window, filled by the same reading
    if (options->preview) {
        if (system.preview == nullptr) {
            error = kPreviewNeedsWindows;
            return kQlcheckNoPicture;
        }
        window = system.preview->Prepare(*options->preview, error);
        if (window == nullptr) return kQlcheckNoPicture;
    }
    const auto read = [&](LauncherView& view) {
        return options->commandTail ? CheckMenu(*options->commandTail, system, view, *ansi)
                                    : CheckMenuFile(options->files.front().path, system, view, *ansi);
    };
    const auto check = [&](LauncherView& reportView) {
        if (window == nullptr) return read(reportView);
        BothViews both(reportView, *window);
        return read(both);
    };
    const auto picture = [&](CheckResult& result) {
        if (window == nullptr || !result.opened) return QlcheckExitCode(result);
        if (!system.preview->Finish(result.entries, result.config, error)) return static_cast<int>(kQlcheckNoPicture);
        return QlcheckExitCode(result);
    };
    // One menu's report goes out whole, once it is made.
    const auto written = [&](const std::string& out, int exitCode) {
        return write(out) ? exitCode : kQlcheckNotWritten;
    };
    if (options->json) {
        RecordingView view(kJsonViewCallLimit);
        const std::unique_ptr<CheckResult> result = check(view);
        const std::string out = WriteJsonReport(*result, view);
        return written(out, picture(*result));
    }
    SilentView silent;  // the text report needs no list of window calls, which would grow with the file
    const std::unique_ptr<CheckResult> result = check(silent);
    const std::string out = WriteTextReport(*result, system.colour);
    return written(out, picture(*result));
}

}  // namespace

int RunQlcheck(const std::vector<std::u16string>& args, QlcheckSystem& system, const ReportSink& out,
               std::string& error) {
    try {
        return RunChecked(args, system, out, error);
    } catch (const std::bad_alloc&) {
        // Memory ran out outside the reading of a line (which the report names): no report, or
        // for many menus, none past the menus already written.
        error = "qlcheck: out of memory: no report\n";
        return kQlcheckNotWritten;
    }
}

int RunQlcheck(const std::vector<std::u16string>& args, QlcheckSystem& system, std::string& out, std::string& error) {
    out.clear();
    return RunQlcheck(
        args, system,
        [&](std::string_view piece) {
            out += piece;
            return true;
        },
        error);
}

}  // namespace ql
