/*
 * Writes one load's members into an object the caller has already opened, from whether the file
 * opened down to the recorded view calls. The settings and entries are written even for a file
 * that did not open; only notOpened and moreViewCalls come and go.
 */
#include "tools/qlcheck/report/LoadReport.h"

namespace ql {

namespace {

void WriteEntry(JsonWriter& json, const LaunchEntry& entry) {
    json.BeginObject()
        .Key("mapDirectory")
        .String(entry.mapDirectory.view())
        .Key("programPath")
        .String(entry.programPath.view())
        .Key("programArgs")
        .String(entry.programArgs.view())
        .Key("imagePath")
        .String(entry.imagePath.view())
        .Key("displayWidth")
        .Number(entry.displayWidth)
        .Key("displayHeight")
        .Number(entry.displayHeight)
        .EndObject();
}

// Gives an array of two or three elements: the operation, the entry's index if the call had one,
// and last the text. A reader of the report tells the two forms apart by their length.
void WriteViewCall(JsonWriter& json, const ViewCall& call) {
    json.BeginArray().AsciiString(call.operation);
    if (call.entryIndex) json.Number(*call.entryIndex);
    json.String(call.text).EndArray();
}

}  // namespace

void WriteLoadReport(JsonWriter& json, const char* notOpened, std::u16string_view menuPath,
                     const LauncherConfig& config, const LaunchEntries& entries, const RecordingView& view) {
    json.Key("opened").Bool(notOpened == nullptr);
    // Rests on the same pointer as opened, so the two members cannot disagree.
    if (notOpened) json.Key("notOpened").AsciiString(notOpened);
    json.Key("configPath").String(menuPath);
    json.Key("currentEntry").Number(config.currentEntry);
    json.Key("background");
    if (config.background) {
        json.BeginArray()
            .Number(config.background->red)
            .Number(config.background->green)
            .Number(config.background->blue)
            .EndArray();
    } else {
        json.Null();
    }
    json.Key("entries").BeginArray();
    // An entry is written without a number of its own; its place in the array tells which one it
    // is.
    for (const LaunchEntry& entry : entries) WriteEntry(json, entry);
    json.EndArray();
    json.Key("view").BeginArray();
    for (const ViewCall& call : view.calls()) WriteViewCall(json, call);
    json.EndArray();
    if (view.dropped() != 0) json.Key("moreViewCalls").Number(static_cast<std::int64_t>(view.dropped()));
}

}  // namespace ql
