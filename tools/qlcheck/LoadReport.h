#pragma once
// The outcome of one load as JSON: whether the file opened, the records, and the view calls.

#include "config/LaunchEntry.h"
#include "tools/qlcheck/JsonWriter.h"
#include "tools/qlcheck/RecordingView.h"

namespace ql {

// Writes the members of the report object; the caller opens and closes it, so that later
// reports can add members of their own.
void WriteLoadReport(JsonWriter& json, bool opened, const LauncherConfig& config, const LaunchEntries& entries,
                     const RecordingView& view);

}  // namespace ql
