#pragma once
// What the launcher does when its configuration file cannot be opened.

#include <string_view>

#include "config/TextField.h"
#include "seams/LauncherControls.h"
#include "seams/Sleeper.h"
#include "seams/WindowMessaging.h"

namespace ql {

inline constexpr std::u16string_view kMissingConfigurationCaption = u"Configuration File Error";

// "'<path>' File Not Found!", cut to its first 127 characters.
TextField MissingConfigurationMessage(std::u16string_view configPath);

// Hides Close, shows the message until the user closes it, notifies the companion window,
// pauses 2000 ms and ends the launcher window with 0.
void ReactToMissingConfiguration(std::u16string_view configPath, LauncherControls& window, WindowMessaging& windows,
                                 Sleeper& sleeper);

}  // namespace ql
