#include "config/ConfigPath.h"

#include "config/QuotedOption.h"

namespace ql {

namespace {
constexpr std::u16string_view kFileOption = u"-f";
}

ConfigPathRule TakeConfigPath(std::u16string_view commandTail, TextField& configPath) noexcept {
    if (FindQuotedOption(kFileOption, commandTail, configPath)) {
        StripQuotes(configPath);
        return ConfigPathRule::Quoted;
    }
    const std::size_t option = commandTail.find(kFileOption);
    if (option == std::u16string_view::npos) return ConfigPathRule::NoOption;
    return configPath.assign(commandTail.substr(option + kFileOption.size())) ? ConfigPathRule::Unquoted
                                                                               : ConfigPathRule::TooLong;
}

}  // namespace ql
