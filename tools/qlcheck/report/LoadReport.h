#pragma once
// The outcome of one load as JSON: whether the file opened (and why not), the records, and
// the view calls (and how many more were made than the view kept).

#include <string_view>

#include "config/LaunchEntry.h"
#include "tools/qlcheck/report/JsonWriter.h"
#include "tools/qlcheck/RecordingView.h"

namespace ql {

// Writes the members of the report object; the caller opens and closes it, so that later
// reports can add members of their own. notOpened is the reason's code, null once opened;
// menuPath the path the command names, whole (config's own field may have refused it).
void WriteLoadReport(JsonWriter& json, const char* notOpened, std::u16string_view menuPath,
                     const LauncherConfig& config, const LaunchEntries& entries, const RecordingView& view);

}  // namespace ql
