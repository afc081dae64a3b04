/*
 * Writes the result of a run over many menus as one HTML page that needs no other file: styles are
 * in its head and screens are embedded as base64. During the run AddWarnings keeps a menu's first
 * warnings, WantsScreen decides whether a look is still to be drawn, and AddScreen stores the
 * picture. Write then joins these with the FleetSummary: introduction, summary table, groups,
 * menus. AddWarnings has to be called in rising order of index, because Write walks the notes
 * once, alongside the menus.
 */
#include "tools/qlcheck/report/FleetPage.h"

#include <algorithm>
#include <initializer_list>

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

// The page is put together piece by piece into one string: one call for many pieces keeps
// qlcheck.exe small (a chain of + makes and frees a string at every step, in line).
void Put(std::string& out, std::initializer_list<std::string_view> pieces) {
    // The pieces are views, often of strings made in the call itself. Those live until the call's
    // statement ends, so the views must be used here and not kept.
    for (const std::string_view piece : pieces) out += piece;
}

// Converts before escaping, since HtmlEscaped works on UTF-8 bytes.
std::string Escaped(std::u16string_view text) { return HtmlEscaped(ToUtf8(text)); }

std::string Number(std::size_t n) { return std::to_string(n); }

// Three bytes become four digits of six bits each, and a short last group is filled up with "=":
// "A" gives "QQ==", "AB" gives "QUI=".
std::string Base64(std::string_view bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // The exact final size, rounded up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8
    // characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        // Without the cast a byte from 0x80 up could be a negative char, and its sign bits would
        // spoil the byte placed above it.
        if (left > 1) group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (left > 2) group |= static_cast<std::uint8_t>(bytes[i + 2]);
        for (int k = 0; k < 4; ++k) {
            // A group of n bytes fills n + 1 digits: with one byte left, k = 0 and 1 give digits
            // and k = 2 and 3 give "=".
            out.push_back(k <= static_cast<int>(std::min<std::size_t>(left, 3)) ? kDigits[(group >> (18 - 6 * k)) & 63]
                                                                                : '=');
        }
    }
    return out;
}

// The page counts from 1, the code from 0. The target "m" plus number is the id that Write gives
// the menu's section, so the two must change together.
void PutMenuLink(std::string& out, const FleetSummary& summary, std::size_t index) {
    const std::string number = Number(index + 1);
    Put(out, {"<a href=\"#m", number, "\">", number, "</a> <code>", Escaped(summary.menus[index].menu), "</code>"});
}

// Leads to the id "g" plus number of the group's section, by the same count from 1.
void PutGroupLink(std::string& out, std::size_t group) {
    const std::string number = Number(group + 1);
    Put(out, {"<a href=\"#g", number, "\">group ", number, "</a>"});
}

// The status, and what it alone does not say: why a menu was not opened or listed, whose
// repeat it is.
void PutStatus(std::string& out, const FleetSummary& summary, const MenuSummary& menu) {
    out += MenuStatusCode(menu.status);
    // This text goes out as it stands and so has to be free of markup characters, whereas the
    // problem text is escaped.
    if (menu.notOpened != nullptr) Put(out, {": ", menu.notOpened});
    if (!menu.problem.empty()) Put(out, {": ", HtmlEscaped(menu.problem)});
    if (menu.sameAs != kNoIndex) {
        out += ": same file as ";
        PutMenuLink(out, summary, menu.sameAs);
    }
}

// Ends the head that kHead leaves open and starts the body, so it has to come directly after
// kHead; Write closes the body.
void WriteIntroduction(std::string& page, const FleetSummary& summary, bool screens) {
    const std::string count = Number(summary.menus.size());
    Put(page, {"<title>qlcheck: ", count, " menus</title>\n</head>\n<body>\n<h1>", count,
               " menus checked by qlcheck</h1>\n<p>"});
    // Each status that occurs, worst first, with its count; the kinds end where a code is empty.
    const char* separator = "";
    // Relies on the statuses being numbered from 0 without gaps and on an empty code for the first
    // number past the last. A status with no code would end the count before its turn.
    for (int kind = 0; *MenuStatusCode(static_cast<MenuStatus>(kind)) != '\0'; ++kind) {
        const auto status = static_cast<MenuStatus>(kind);
        // Hides the count of all menus above; inside the loop it is the number of menus with this
        // status.
        const auto count = std::count_if(summary.menus.begin(), summary.menus.end(),
                                         [&](const MenuSummary& menu) { return menu.status == status; });
        if (count == 0) continue;
        const char* code = MenuStatusCode(status);
        Put(page, {separator, "<span data-status=\"", code, "\">", Number(static_cast<std::size_t>(count)), " ", code,
                   "</span>"});
        // Empty until the first status is written, so no comma stands in front of it.
        separator = ", ";
    }
    Put(page, {"; ", Number(summary.groups.size()), " groups; exit status ", std::to_string(summary.exitCode), "."});
    if (summary.leftOut != 0) {
        Put(page,
            {" <strong>", Number(summary.leftOut), " more menus were not checked</strong>: past the limit of a run."});
    }
    Put(page, {"</p>\n<p>",
               summary.pathsCheckedHere
                   ? "Programs, pictures and K: directories were looked for on this machine."
                   : "Programs, pictures and K: directories were not looked for: they are on the kiosks, not on "
                     "this machine.",
               "</p>\n<p>"});
    // Without screens the page says why, so that their absence is not taken for a failure of the
    // menus.
    if (!screens) {
        page +=
            "<strong>No screens:</strong> the native qlcheck cannot draw them. qlcheck.exe draws each "
            "screen with the launcher's own window (on Windows, or under Wine).";
    } else {
        Put(page, {"Screens as the launcher draws them at ",
                   ModeName(kDefaultPreviewScreen.width, kDefaultPreviewScreen.height),
                   summary.pathsCheckedHere ? ", entries available as on this machine"
                                            : ", every entry that names a program available",
                   "; the menus of one group show the same screen."});
    }
    page += "</p>\n";
}

void WriteSummaryTable(std::string& page, const FleetSummary& summary) {
    page +=
        "<h2 id=\"summary\">Summary</h2>\n<p>Worst first.</p>\n<table>\n<thead><tr><th>Menu</th><th>Status</th>"
        "<th>Encoding</th><th>Entries shown</th><th>Available</th><th>Warnings</th><th>Group</th></tr></thead>\n"
        "<tbody>\n";
    // WorstFirst gives indexes and not menus, so a row keeps its menu's own number and link
    // wherever it lands in the table.
    for (const std::size_t index : WorstFirst(summary.menus)) {
        const MenuSummary& menu = summary.menus[index];
        // The status code doubles as the row's class, and the colours in kHead go by these names.
        // A renamed code would lose its colour there.
        Put(page, {"<tr class=\"", MenuStatusCode(menu.status), "\" data-menu=\"", Number(index + 1),
                   "\" data-warnings=\"", Number(menu.warningTotal), "\"><td>"});
        PutMenuLink(page, summary, index);
        page += "</td><td>";
        PutStatus(page, summary, menu);
        // A string_view cannot be made from a null pointer, so a menu with no encoding passes an
        // empty string instead.
        Put(page, {"</td><td>", menu.encoding ? menu.encoding : "", "</td><td>"});
        if (menu.encoding != nullptr) {
            Put(page, {std::to_string(menu.entriesShown), "</td><td>", std::to_string(menu.entriesAvailable)});
            if (menu.entriesNotChecked != 0) Put(page, {" (", std::to_string(menu.entriesNotChecked), " not checked)"});
        } else {
            // Closes the empty "Entries shown" cell and opens an empty "Available" one. Without it
            // the row would have six cells for seven headings, and the warnings would slip one
            // column to the left.
            page += "</td><td>";
        }
        page += "</td><td>";
        const char* separator = "";
        for (const WarningCount& kind : menu.warnings) {
            Put(page, {separator, Number(kind.count), " ", kind.code});
            separator = ", ";
        }
        page += "</td><td>";
        // A menu that belongs to no group leaves the last cell empty.
        if (menu.group != kNoIndex) PutGroupLink(page, menu.group);
        page += "</td></tr>\n";
    }
    page += "</tbody>\n</table>\n";
}

// Keeps a value that is absent apart from one that is empty: the first reads "(not set)", the
// second is an empty code element.
void PutLookValue(std::string& out, const std::optional<std::u16string>& value) {
    if (value) {
        Put(out, {"<code>", Escaped(*value), "</code>"});
    } else {
        out += "(not set)";
    }
}

void WriteDifferences(std::string& page, const std::vector<LookDifference>& differences) {
    page +=
        "<table class=\"differences\">\n<thead><tr><th>Where</th><th>What</th><th>In group 1</th>"
        "<th>Here</th></tr></thead>\n<tbody>\n";
    for (const LookDifference& difference : differences) {
        // In a difference 0 means the window and entries count from 1, while EntryName counts from
        // 0, hence the - 1.
        Put(page, {"<tr><td>", difference.entry == 0 ? std::string("window") : EntryName(difference.entry - 1),
                   "</td><td>", LookFieldName(difference.field), "</td><td>"});
        PutLookValue(page, difference.usual);
        page += "</td><td>";
        PutLookValue(page, difference.here);
        page += "</td></tr>\n";
    }
    page += "</tbody>\n</table>\n";
}

}  // namespace

// Fit for text and for quoted attribute values, as both kinds of quotes are replaced. It can go
// byte by byte because the bytes of a longer UTF-8 character are all 0x80 or above and pass
// through unchanged.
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
                    // The UTF-8 form of U+FFFD, the replacement character. Tabs and line breaks
                    // are control characters too, so they show up as this sign instead of
                    // vanishing into white space.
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
    // The remainder joins what the page leaves out and what the list itself had dropped: 5 kept
    // beyond the page's limit and 3 dropped make 8.
    notes_.push_back(Notes{index, std::vector<Warning>(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(shown)),
                           kept.size() - shown + warnings.dropped()});
}

// A yes also marks the look as drawn, so the caller has to draw it and call AddScreen; it will not
// be offered again. Repeated looks are turned away before the size test, so screensCut_ is set
// just for a new look that got no place.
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
    // WantsScreen measures against this sum, so a picture has to be added before the next look is
    // asked about.
    screenBytes_ += png.size();
    shots_.push_back(Screen{index, std::move(png)});
}

// Changes nothing in the collected notes and screens; the order of the calls below is the order of
// the page.
std::string FleetPage::Write(const FleetSummary& summary) const {
    std::string page = kHead;
    WriteIntroduction(page, summary, screens_);
    WriteSummaryTable(page, summary);

    page +=
        "<h2 id=\"groups\">Groups</h2>\n<p>Menus that show the same window and start the same programs make one "
        "group; each further group says where it differs from group 1, the largest.</p>\n";
    if (screensCut_) {
        // Shifting by 20 bits turns bytes into MB of 1048576 bytes.
        Put(page, {"<p><strong>Some groups show no screen:</strong> the page holds ", Number(kPageScreenBytes >> 20),
                   " MB of screens at most.</p>\n"});
    }
    for (std::size_t g = 0; g < summary.groups.size(); ++g) {
        const FleetGroup& group = summary.groups[g];
        const std::string number = Number(g + 1);
        const std::string members = Number(group.members.size());
        Put(page, {"<section id=\"g", number, "\" class=\"group\" data-members=\"", members, "\">\n<h3>Group ", number,
                   ": ", members, group.members.size() == 1 ? " menu" : " menus", "</h3>\n<ul>\n"});
        for (const std::size_t member : group.members) {
            page += "<li>";
            PutMenuLink(page, summary, member);
            page += "</li>\n";
        }
        page += "</ul>\n";
        // Group 1 is the one the others are compared with, so it has no table of its own.
        if (g != 0) WriteDifferences(page, group.differences);
        // The picture is found by the group's first member alone. AddScreen therefore has to be
        // given that menu's index; under another member's index the group would show no figure.
        const auto shot = std::find_if(shots_.begin(), shots_.end(),
                                       [&](const Screen& screen) { return screen.index == group.members.front(); });
        if (shot != shots_.end()) {
            Put(page, {"<figure><img alt=\"The screen of group ", number, "\" width=\"",
                       std::to_string(kDefaultPreviewScreen.width), "\" height=\"",
                       std::to_string(kDefaultPreviewScreen.height), "\" src=\"data:image/png;base64,",
                       Base64(shot->png), "\"></figure>\n"});
        }
        page += "</section>\n";
    }

    page += "<h2 id=\"menus\">Menus</h2>\n";
    auto notes = notes_.begin();  // by index, as the menus were checked
    // Goes by index and not worst first, so the numbers rise down the page and the notes can be
    // followed in the same pass.
    for (std::size_t index = 0; index < summary.menus.size(); ++index) {
        const MenuSummary& menu = summary.menus[index];
        const std::string number = Number(index + 1);
        Put(page, {"<section id=\"m", number, "\" class=\"menu\">\n<h3>", number, ". <code>", Escaped(menu.menu),
                   "</code></h3>\n<p>"});
        PutStatus(page, summary, menu);
        if (menu.group != kNoIndex) {
            page += "; ";
            PutGroupLink(page, menu.group);
        }
        page += "</p>\n";
        while (notes != notes_.end() && notes->index < index) ++notes;
        // Holds just when the next note belongs to this very menu. A menu with no note, or with no
        // warnings in it, gets no list.
        if (notes != notes_.end() && notes->index == index && !notes->warnings.empty()) {
            page += "<ul class=\"warnings\">\n";
            for (const Warning& warning : notes->warnings) {
                Put(page, {"<li>", warning.line != 0 ? LineName(warning.line) + ": " : std::string(), "<code>",
                           warning.code, "</code> ", HtmlEscaped(warning.message), "</li>\n"});
            }
            if (notes->more != 0)
                Put(page, {"<li>", Number(notes->more), " more warnings: see the text report</li>\n"});
            page += "</ul>\n";
        }
        page += "</section>\n";
    }
    page += "</body>\n</html>\n";
    return page;
}

}  // namespace ql
