#include "tools/qlcheck/Qlcheck.h"

#include <optional>

#include "config/ConfigurationReader.h"
#include "tools/qlcheck/JsonWriter.h"
#include "tools/qlcheck/LoadReport.h"
#include "tools/qlcheck/RecordingView.h"

namespace ql {

namespace {

constexpr const char* kUsage =
    "usage: qlcheck --json --command-tail TEXT\n"
    "Reads the configuration that the launcher would read with the command tail TEXT\n"
    "and prints what it found as one JSON object.\n";

struct Options {
    bool json = false;
    std::optional<std::u16string> commandTail;
};

std::optional<Options> ParseArguments(const std::vector<std::u16string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == u"--json") {
            options.json = true;
        } else if (args[i] == u"--command-tail" && i + 1 < args.size() && !options.commandTail) {
            options.commandTail = args[++i];
        } else {
            return std::nullopt;
        }
    }
    if (!options.json || !options.commandTail) return std::nullopt;
    return options;
}

}  // namespace

int RunQlcheck(const std::vector<std::u16string>& args, const FileOpener& open, std::string& out) {
    const std::optional<Options> options = ParseArguments(args);
    if (!options) {
        out = kUsage;
        return kQlcheckUsage;
    }

    CheckPlatform platform(open);
    RecordingView view;
    LaunchEntries entries;
    LauncherConfig config;
    LoadConfiguration(*options->commandTail, view, platform, entries, config);

    JsonWriter json;
    json.BeginObject();
    WriteLoadReport(json, platform.opened(), config, entries, view);
    json.EndObject();
    out = json.text() + "\n";
    return platform.opened() ? kQlcheckOpened : kQlcheckNotOpened;
}

}  // namespace ql
