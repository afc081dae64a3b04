#include "tools/qlcheck/report/FleetPage.h"

#include <algorithm>
#include <array>

#include "tools/qlcheck/preview/PreviewRequest.h"
#include "tools/qlcheck/wording/Utf8.h"
#include "tools/qlcheck/wording/Wording.h"

namespace ql {

namespace {

// Plain and printable: the screens fit the page's width, sections keep together in print.
constexpr const char* kHead =
    "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
    "<meta name=\"viewport\" content=\"width=device-width\">\n<style>\n"
    "body{font-family:sans-serif;margin:1.5em;color:#111;max-width:72em}\n"
    "table{border-collapse:collapse;margin:.5em 0}\n"
    "th,td{border:1px solid #999;padding:.2em .5em;text-align:left;vertical-align:top}\n"
    "th{background:#eee}\ntd:last-child{white-space:nowrap}\ncode{word-break:break-all}\n"
    "tr.not-listed td,tr.not-opened td,tr.not-read td{background:#fdd}\ntr.warnings td{background:#ffd}\n"
    "img{max-width:100%;height:auto;border:1px solid #999}\n"
    "section{margin:1em 0;padding-top:.3em;border-top:1px solid #ccc}\n"
    "@media print{body{margin:0;max-width:none}a{color:inherit;text-decoration:none}"
    "section,tr,figure{break-inside:avoid}h2{break-before:page}h2#summary{break-before:auto}}\n"
    "</style>\n";

std::string Escaped(std::u16string_view text) { return HtmlEscaped(ToUtf8(text)); }

std::string Number(std::size_t n) { return std::to_string(n); }

std::string Base64(std::string_view bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (left > 1) group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (left > 2) group |= static_cast<std::uint8_t>(bytes[i + 2]);
        for (int k = 0; k < 4; ++k) {
            out.push_back(k <= static_cast<int>(std::min<std::size_t>(left, 3)) ? kDigits[(group >> (18 - 6 * k)) & 63]
                                                                                : '=');
        }
    }
    return out;
}

std::string MenuLink(const FleetSummary& summary, std::size_t index) {
    return "<a href=\"#m" + Number(index + 1) + "\">" + Number(index + 1) + "</a> <code>" +
           Escaped(summary.menus[index].menu) + "</code>";
}

std::string GroupLink(std::size_t group) {
    return "<a href=\"#g" + Number(group + 1) + "\">group " + Number(group + 1) + "</a>";
}

// What the status alone does not say: why a menu was not opened or listed, whose repeat it is.
std::string StatusDetail(const FleetSummary& summary, const MenuSummary& menu) {
    std::string detail;
    if (menu.notOpened != nullptr) detail = menu.notOpened;
    if (!menu.problem.empty()) detail = HtmlEscaped(menu.problem);
    if (menu.sameAs != kNoIndex) detail = "same file as " + MenuLink(summary, menu.sameAs);
    return detail.empty() ? detail : ": " + detail;
}

std::string WarningKinds(const MenuSummary& menu) {
    std::string kinds;
    for (const WarningCount& kind : menu.warnings) {
        kinds += (kinds.empty() ? "" : ", ") + Number(kind.count) + " " + kind.code;
    }
    return kinds;
}

void WriteIntroduction(std::string& page, const FleetSummary& summary, bool screens) {
    const std::size_t count = summary.menus.size();
    page += "<title>qlcheck: " + Number(count) + " menus</title>\n</head>\n<body>\n<h1>" + Number(count) +
            " menus checked by qlcheck</h1>\n<p>";
    std::array<std::size_t, 7> byStatus{};
    for (const MenuSummary& menu : summary.menus) ++byStatus[static_cast<std::size_t>(menu.status)];
    std::string counts;
    for (std::size_t status = 0; status < byStatus.size(); ++status) {
        if (byStatus[status] == 0) continue;
        counts += (counts.empty() ? "" : ", ") + std::string("<span data-status=\"") +
                  MenuStatusCode(static_cast<MenuStatus>(status)) + "\">" + Number(byStatus[status]) + " " +
                  MenuStatusCode(static_cast<MenuStatus>(status)) + "</span>";
    }
    page += counts + "; " + Number(summary.groups.size()) + " groups; exit status " + std::to_string(summary.exitCode) +
            ".";
    if (summary.leftOut != 0) {
        page +=
            " <strong>" + Number(summary.leftOut) + " more menus were not checked</strong>: past the limit of a run.";
    }
    page += "</p>\n<p>";
    page += summary.pathsCheckedHere
                ? "Programs, pictures and K: directories were looked for on this machine."
                : "Programs, pictures and K: directories were not looked for: they are on the kiosks, not on "
                  "this machine.";
    page += "</p>\n<p>";
    if (!screens) {
        page +=
            "<strong>No screens:</strong> the native qlcheck cannot draw them. qlcheck.exe draws each "
            "screen with the launcher's own window (on Windows, or under Wine).";
    } else {
        page += "Screens as the launcher draws them at " +
                ModeName(kDefaultPreviewScreen.width, kDefaultPreviewScreen.height) +
                (summary.pathsCheckedHere ? ", entries available as on this machine"
                                          : ", every entry that names a program available") +
                "; the menus of one group show the same screen.";
    }
    page += "</p>\n";
}

void WriteSummaryTable(std::string& page, const FleetSummary& summary) {
    page +=
        "<h2 id=\"summary\">Summary</h2>\n<p>Worst first.</p>\n<table>\n<thead><tr><th>Menu</th><th>Status</th>"
        "<th>Encoding</th><th>Entries shown</th><th>Available</th><th>Warnings</th><th>Group</th></tr></thead>\n"
        "<tbody>\n";
    for (const std::size_t index : WorstFirst(summary.menus)) {
        const MenuSummary& menu = summary.menus[index];
        const char* status = MenuStatusCode(menu.status);
        page += "<tr class=\"" + std::string(status) + "\" data-menu=\"" + Number(index + 1) + "\" data-warnings=\"" +
                Number(menu.warningTotal) + "\"><td>" + MenuLink(summary, index) + "</td><td>" + status +
                StatusDetail(summary, menu) + "</td><td>" + (menu.encoding ? menu.encoding : "") + "</td>";
        if (menu.encoding != nullptr) {
            page +=
                "<td>" + std::to_string(menu.entriesShown) + "</td><td>" + std::to_string(menu.entriesAvailable) +
                (menu.entriesNotChecked != 0 ? " (" + std::to_string(menu.entriesNotChecked) + " not checked)" : "") +
                "</td>";
        } else {
            page += "<td></td><td></td>";
        }
        page += "<td>" + WarningKinds(menu) + "</td><td>" + (menu.group != kNoIndex ? GroupLink(menu.group) : "") +
                "</td></tr>\n";
    }
    page += "</tbody>\n</table>\n";
}

std::string LookValue(const std::optional<std::u16string>& value) {
    return value ? "<code>" + Escaped(*value) + "</code>" : "(not set)";
}

void WriteDifferences(std::string& page, const std::vector<LookDifference>& differences) {
    page +=
        "<table class=\"differences\">\n<thead><tr><th>Where</th><th>What</th><th>In group 1</th>"
        "<th>Here</th></tr></thead>\n<tbody>\n";
    for (const LookDifference& difference : differences) {
        page += "<tr><td>" + (difference.entry == 0 ? std::string("window") : EntryName(difference.entry - 1)) +
                "</td><td>" + LookFieldName(difference.field) + "</td><td>" + LookValue(difference.usual) +
                "</td><td>" + LookValue(difference.here) + "</td></tr>\n";
    }
    page += "</tbody>\n</table>\n";
}

}  // namespace

std::string HtmlEscaped(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    out += "\xEF\xBF\xBD";
                } else {
                    out.push_back(c);
                }
        }
    }
    return out;
}

void FleetPage::AddWarnings(std::size_t index, const WarningList& warnings) {
    const std::vector<Warning>& kept = warnings.kept();
    const std::size_t shown = std::min(kept.size(), kPageWarningsPerMenu);
    notes_.push_back(Notes{index, std::vector<Warning>(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(shown)),
                           kept.size() - shown + warnings.dropped()});
}

bool FleetPage::WantsScreen(const MenuLook& look) {
    if (!screens_ || drawn_.count(look) != 0) return false;
    if (screenBytes_ >= kPageScreenBytes) {
        screensCut_ = true;
        return false;
    }
    drawn_.insert(look);
    return true;
}

void FleetPage::AddScreen(std::size_t index, std::string png) {
    screenBytes_ += png.size();
    shots_.push_back(Screen{index, std::move(png)});
}

std::string FleetPage::Write(const FleetSummary& summary) const {
    std::string page = kHead;
    WriteIntroduction(page, summary, screens_);
    WriteSummaryTable(page, summary);

    page +=
        "<h2 id=\"groups\">Groups</h2>\n<p>Menus that show the same window and start the same programs make one "
        "group; each further group says where it differs from group 1, the largest.</p>\n";
    if (screensCut_) {
        page += "<p><strong>Some groups show no screen:</strong> the page holds " + Number(kPageScreenBytes >> 20) +
                " MB of screens at most.</p>\n";
    }
    for (std::size_t g = 0; g < summary.groups.size(); ++g) {
        const FleetGroup& group = summary.groups[g];
        page += "<section id=\"g" + Number(g + 1) + "\" class=\"group\" data-members=\"" +
                Number(group.members.size()) + "\">\n<h3>Group " + Number(g + 1) + ": " + Number(group.members.size()) +
                (group.members.size() == 1 ? " menu" : " menus") + "</h3>\n<ul>\n";
        for (const std::size_t member : group.members) page += "<li>" + MenuLink(summary, member) + "</li>\n";
        page += "</ul>\n";
        if (g != 0) WriteDifferences(page, group.differences);
        const auto shot = std::find_if(shots_.begin(), shots_.end(),
                                       [&](const Screen& screen) { return screen.index == group.members.front(); });
        if (shot != shots_.end()) {
            page += "<figure><img alt=\"The screen of group " + Number(g + 1) + "\" width=\"" +
                    std::to_string(kDefaultPreviewScreen.width) + "\" height=\"" +
                    std::to_string(kDefaultPreviewScreen.height) + "\" src=\"data:image/png;base64," +
                    Base64(shot->png) + "\"></figure>\n";
        }
        page += "</section>\n";
    }

    page += "<h2 id=\"menus\">Menus</h2>\n";
    auto notes = notes_.begin();  // by index, as the menus were checked
    for (std::size_t index = 0; index < summary.menus.size(); ++index) {
        const MenuSummary& menu = summary.menus[index];
        page += "<section id=\"m" + Number(index + 1) + "\" class=\"menu\">\n<h3>" + Number(index + 1) + ". <code>" +
                Escaped(menu.menu) + "</code></h3>\n<p>" + MenuStatusCode(menu.status) + StatusDetail(summary, menu) +
                (menu.group != kNoIndex ? "; " + GroupLink(menu.group) : "") + "</p>\n";
        while (notes != notes_.end() && notes->index < index) ++notes;
        if (notes != notes_.end() && notes->index == index && !notes->warnings.empty()) {
            page += "<ul class=\"warnings\">\n";
            for (const Warning& warning : notes->warnings) {
                page += "<li>" + (warning.line != 0 ? LineName(warning.line) + ": " : "") + "<code>" + warning.code +
                        "</code> " + HtmlEscaped(warning.message) + "</li>\n";
            }
            if (notes->more != 0) page += "<li>" + Number(notes->more) + " more warnings: see the text report</li>\n";
            page += "</ul>\n";
        }
        page += "</section>\n";
    }
    page += "</body>\n</html>\n";
    return page;
}

}  // namespace ql
