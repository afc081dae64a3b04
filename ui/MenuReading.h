#pragma once
// One reading of the menu, made before the launcher window exists and shown to the window once
// it does, so that the menu is read once and its pictures can be made ready meanwhile. It keeps
// what the reader asked of its view, in order, each with the background colour as it stood then
// (the window lays a picture over the colour read so far), what it read, and how it ended.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "config/LaunchEntry.h"
#include "config/LauncherView.h"
#include "config/ReadObserver.h"
#include "config/TextField.h"
#include "seams/ConfigFiles.h"

namespace ql {

class MenuReading {
public:
    // One change of the window the reader asked for.
    struct Call {
        enum class Kind { CaptionText, CloseText, CloseImage, BannerImage, EntryTitle, MissingConfiguration };
        Kind kind = Kind::CaptionText;
        std::int32_t entryIndex = 0;  // EntryTitle: the entry
        // The text, the picture's path or the missing file's path: a quoted value or the menu's
        // path, each a field of its own (a NUL in it ends it, as it ends the text a control shows).
        TextField text;
        std::optional<Rgb> background;  // the settings' background as it stood when the reader asked
    };

    // Nothing read: shows nothing and leaves the entries and settings at their starting values.
    MenuReading() = default;
    // Reads the menu the command tail names with LoadConfiguration, keeping what it asks of its view.
    MenuReading(std::u16string_view commandTail, ConfigFiles& files);

    // Does to view, entries and config (at their starting values, as a new window's are) what the
    // reading did to its own: each call in its order, config's background as it stood at that
    // call, then the entries and settings as read. Returns how the reading ended; none when the
    // file did not open.
    const std::optional<ReadEndEvent>& ShowTo(LauncherView& view, LaunchEntries& entries, LauncherConfig& config) const;

    const std::vector<Call>& calls() const { return calls_; }
    const LaunchEntries& entries() const { return entries_; }

private:
    // Declared in the order the reading fills them.
    std::vector<Call> calls_;
    LaunchEntries entries_;
    LauncherConfig config_;
    std::optional<ReadEndEvent> end_;
};

}  // namespace ql
