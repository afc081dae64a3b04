/*
 * Turns the arguments into a usage text, a run over many menus or the report of one menu, and
 * gives the exit code. For one menu, CheckMenu or CheckMenuFile sets up the result and passes its
 * own way of loading to the shared Check, which loads first and then examines what the load left
 * in the result. RunChecked builds the report from that result, finishes the picture if one was
 * asked for, and writes the report last. RunQlcheck wraps all this and turns exhausted memory into
 * an exit code.
 */
#include "tools/qlcheck/Qlcheck.h"

#include <functional>
#include <memory>
#include <new>

#include "config/ConfigPath.h"
#include "config/ConfigurationReader.h"
#include "config/QuotedOption.h"
#include "tools/qlcheck/FleetReport.h"
#include "tools/qlcheck/QlcheckArguments.h"
#include "tools/qlcheck/QlcheckUsage.h"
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

namespace ql {

namespace {

// The option's name comes from NameOf, so the message follows when the option is renamed.
struct PreviewNeedsWindowsText {
    template <class Out>
    static constexpr void Write(Out& out) {
        out << "qlcheck: " << NameOf(QlcheckOptionId::Preview)
            << " draws with the launcher's own window and needs Windows: run qlcheck.exe\n"
               "(on Linux under Wine: wine qlcheck.exe "
            << NameOf(QlcheckOptionId::Preview) << " ...).\n";
    }
};
constexpr auto kPreviewNeedsWindows = CompiledText<PreviewNeedsWindowsText>();

const CodePage* FindCodePage(QlcheckSystem& system, std::uint32_t number) {
    // Known to every Windows that can be set to it, and read by the reader itself.
    if (number == kUtf8CodePage) return &Utf8AsCodePage();
    // A finder, where there is one, is asked for every number but UTF-8, also for 0. Without one,
    // 0 and the number of Windows-1252 both give Windows-1252, and any other number gives null,
    // which RunChecked reports as a usage error.
    if (system.codePages) return system.codePages(number);
    return number == 0 || number == Windows1252().Number() ? &Windows1252() : nullptr;
}

// Reads with the warnings hooks, then looks at the entries and the files they name.
void Check(CheckResult& result, const std::function<void(ReadChecker&, CheckConfigFiles&)>& load, QlcheckSystem& system,
           const CodePage& ansi) {
    CheckConfigFiles api(system.open, ansi);
    // Done whenever the system has a preview, even if no picture was asked for, and before load
    // fills the config.
    if (system.preview) system.preview->Follow(result.config);
    // The checker works on the result's own warnings and facts, so the checks after the load build
    // on what the reading noted there.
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
    // The reading, the window pictures and the entries are handled one after the other with the
    // same warnings, so the order by line is made once, after the last of them.
    result.warnings.SortByLine();
}

}  // namespace

int QlcheckExitCode(const CheckResult& result) {
    // Asked before the warnings, because a menu that was never read may have none and would
    // otherwise count as clean. An unopened file with an empty warning list gives 2, not 0.
    if (!result.opened) return kQlcheckNotOpened;
    if (result.facts.nothingRead) return kQlcheckNotRead;
    return result.warnings.empty() ? kQlcheckClean : kQlcheckWarnings;
}

std::unique_ptr<CheckResult> CheckMenu(std::u16string commandTail, QlcheckSystem& system, LauncherView& view,
                                       const CodePage& ansi) {
    auto result = std::make_unique<CheckResult>();
    // The tail moves into the result here; from now on it must be read from there, as the
    // parameter no longer holds it.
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
        // Kept exactly as given, since nothing is loaded under this name; a file that is read has
        // its blanks trimmed below.
        result->menuPath = file;
        result->notOpened = NotOpened::QuoteInPath;
        return result;
    }
    result->menuPath = TrimBlanks(file);
    // The same check as for a command tail, but the load starts from the path itself, so no tail
    // has to be parsed.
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
    const QlcheckArguments parsed = ParseQlcheckArguments(args);
    // Help comes before the problem: if both are set, the usage text goes out as the report with
    // exit code 0 instead of to the error output with 2.
    if (parsed.help) return write(kQlcheckUsageText.c_str()) ? kQlcheckClean : kQlcheckNotWritten;
    if (!parsed.problem.empty()) {
        error = "qlcheck: " + parsed.problem + "\n" + kQlcheckUsageText.c_str();
        return kQlcheckUsage;
    }
    const QlcheckArguments* const options = &parsed;
    const CodePage* ansi = FindCodePage(system, options->codePage);
    if (ansi == nullptr) {
        error = "qlcheck: this system knows no code page " + std::to_string(options->codePage) + "\n";
        return kQlcheckUsage;
    }
    if (options->fleet) {
        const std::unique_ptr<FleetWriter> writer =
            options->json ? MakeFleetJsonReport(write) : MakeFleetTextReport(write);
        if (!options->report) return RunFleet(options->files, options->checkHere, system, *ansi, *writer);
        // The last argument is the page's allAvailable: unless the files are to be checked here,
        // its screens show the programs as available.
        FleetReport page(system, *options->report, !options->checkHere);
        // The window is made before the first menu is checked, so a failure here ends the run with
        // nothing written.
        if (!page.Start()) {
            error = page.error();
            return kQlcheckNoPicture;
        }
        BothWriters both(*writer, page);
        const int exitCode = RunFleet(options->files, options->checkHere, system, *ansi, both);
        // RunFleet is not given the error text, so what the page noted is fetched afterwards; the
        // exit code stays the one RunFleet returned.
        error += page.error();
        return exitCode;
    }
    LauncherView* window = nullptr;  // the preview's launcher window, filled by the same reading
    if (options->preview) {
        if (system.preview == nullptr) {
            error = kPreviewNeedsWindows.c_str();
            return kQlcheckNoPicture;
        }
        // Has to come before the menu is read, because that one reading also fills this window.
        window = system.preview->Prepare(*options->preview, error);
        if (window == nullptr) return kQlcheckNoPicture;
    }
    const auto read = [&](LauncherView& view) {
        // Without a command tail the first file is taken, so the parsed arguments must hold at
        // least one.
        return options->commandTail ? CheckMenu(*options->commandTail, system, view, *ansi)
                                    : CheckMenuFile(options->files.front().path, system, view, *ansi);
    };
    const auto check = [&](LauncherView& reportView) {
        if (window == nullptr) return read(reportView);
        // One reading serves both views, so the file is not read a second time for the picture.
        BothViews both(reportView, *window);
        return read(both);
    };
    // A menu that did not open gets no picture and keeps its own exit code. Otherwise a failed
    // picture outranks the warnings: a menu with warnings gives 1 when Finish succeeds and 2 when
    // it fails. The cast gives the lambda's returns one type.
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
        // picture runs as an argument, so it is done before anything is written. Its failure
        // changes only the exit code and the error text; the report still goes out.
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
    // Cleared first, so that text from an earlier run cannot stay in front of this report. The
    // sink below only appends and returns true, so this form meets no failed write of the report,
    // and memory running out while appending is caught by the overload it calls.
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
