#include "app/MissingConfiguration.h"

#include <string>

#include "launch/CompanionNotifier.h"
#include "res/Resource.h"

namespace ql {

TextField MissingConfigurationMessage(std::u16string_view configPath) {
    std::u16string text = u"'";
    text.append(configPath).append(u"' File Not Found!");
    return TextField(text);  // keeps the first 127 characters
}

void ReactToMissingConfiguration(std::u16string_view configPath, LauncherControls& window, WindowMessaging& windows,
                                 Sleeper& sleeper) {
    constexpr std::uint32_t kPauseBeforeEndMs = 2000;
    window.HideControl(IDC_CLOSE_BUTTON);
    window.ShowErrorBox(MissingConfigurationMessage(configPath).view(), kMissingConfigurationCaption);
    NotifyCompanion(windows, sleeper);
    sleeper.SleepMs(kPauseBeforeEndMs);
    window.EndWindow(0);
}

}  // namespace ql
