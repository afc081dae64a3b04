#include "config/ConfigPath.h"

#include "config/QuotedOption.h"

namespace ql {

namespace {

// The path a rule names, whole, also where it is too long to be taken.
struct NamedPath {
    ConfigPathRule rule;
    std::u16string_view path;
};

NamedPath NameQuoted(std::u16string_view quotedText) noexcept {
    return {quotedText.size() > kMaxQuotedValueLength ? ConfigPathRule::TooLong : ConfigPathRule::Quoted,
            TrimBlanks(quotedText)};
}

NamedPath Name(std::u16string_view commandTail) noexcept {
    const QuotedOptionScan scan = ScanQuotedOption(kFileOption, commandTail);
    // A quoted value too long to take names the path as well; the text behind -f is then
    // longer still, so the launcher takes neither.
    if (scan.status == QuotedOptionStatus::Found || scan.status == QuotedOptionStatus::TooLong) {
        return NameQuoted(scan.quoted.substr(1, scan.quoted.size() - 2));
    }
    const std::size_t option = commandTail.find(kFileOption);
    if (option == std::u16string_view::npos) return {ConfigPathRule::NoOption, {}};
    const std::u16string_view rest = commandTail.substr(option + kFileOption.size());
    return {TextField::fits(rest) ? ConfigPathRule::Unquoted : ConfigPathRule::TooLong, rest};
}

ConfigPathRule Take(const NamedPath& named, TextField& configPath) noexcept {
    configPath.clear();
    if (named.rule == ConfigPathRule::Quoted || named.rule == ConfigPathRule::Unquoted) configPath.assign(named.path);
    return named.rule;
}

}  // namespace

ConfigPathRule TakeConfigPath(std::u16string_view commandTail, TextField& configPath) noexcept {
    return Take(Name(commandTail), configPath);
}

ConfigPathRule QuotedConfigPath(std::u16string_view quotedText, TextField& configPath) noexcept {
    return Take(NameQuoted(quotedText), configPath);
}

std::u16string_view NamedConfigPath(std::u16string_view commandTail) noexcept { return Name(commandTail).path; }

}  // namespace ql
