#include "config/ConfigPath.h"

#include "config/QuotedOption.h"

namespace ql {

ConfigPathRule TakeConfigPath(std::u16string_view commandTail, TextField& configPath) noexcept {
    const QuotedOptionScan scan = ScanQuotedOption(kFileOption, commandTail);
    if (scan.status == QuotedOptionStatus::Found) {
        return QuotedConfigPath(scan.quoted.substr(1, scan.quoted.size() - 2), configPath);
    }
    configPath.clear();
    const std::size_t option = commandTail.find(kFileOption);
    if (option == std::u16string_view::npos) return ConfigPathRule::NoOption;
    return configPath.assign(commandTail.substr(option + kFileOption.size())) ? ConfigPathRule::Unquoted
                                                                              : ConfigPathRule::TooLong;
}

ConfigPathRule QuotedConfigPath(std::u16string_view quotedText, TextField& configPath) noexcept {
    configPath.clear();
    if (quotedText.size() > kMaxQuotedValueLength) return ConfigPathRule::TooLong;
    configPath.assign(TrimBlanks(quotedText));
    return ConfigPathRule::Quoted;
}

}  // namespace ql
