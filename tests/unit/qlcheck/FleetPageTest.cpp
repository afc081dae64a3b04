// The fleet's page: escaping, its structure, and that it shows what the summary holds.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tools/qlcheck/report/FleetPage.h"

namespace ql {
namespace {

// The search goes on one character after each hit, so overlapping hits would be counted too.
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The text between the element that starts with `start` and the next `end`.
std::string Element(const std::string& page, const std::string& start, const std::string& end) {
    // The text returned includes start and leaves out end. Without a start it is empty, and a
    // check that something is absent from it then holds by itself, so such a check needs another
    // that shows the element is there. Without an end, substr cuts the length down to the rest of
    // the page.
    const std::size_t from = page.find(start);
    if (from == std::string::npos) return {};
    return page.substr(from, page.find(end, from) - from);
}

TEST(FleetPage, EscapesMarkupAndControlCharacters) {
    // An ampersand is escaped even where the text already looks like an entity, so the page shows
    // just what the file held. Control characters, the tab among them, become U+FFFD. The last
    // literal is split because the c of "che" is a hexadecimal digit and would be read as part of
    // \xBC.
    const struct {
        std::string text;
        std::string escaped;
    } cases[] = {
        {"plain C:\\Kiosk\\menu.txt", "plain C:\\Kiosk\\menu.txt"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"a & b \"c\" 'd'", "a &amp; b &quot;c&quot; &#39;d&#39;"},
        {"&amp;", "&amp;amp;"},
        {"bell\a tab\t end\x7F", "bell\xEF\xBF\xBD tab\xEF\xBF\xBD end\xEF\xBF\xBD"},
        {"K\xC3\xBC"
         "che \xE2\x82\xAC",
         "K\xC3\xBC"
         "che \xE2\x82\xAC"},  // UTF-8 stays as it is
    };
    for (const auto& c : cases) EXPECT_EQ(HtmlEscaped(c.text), c.escaped) << c.text;
}

// Four menus: two groups (the second differs in a title that is markup), one that did not
// open and one named twice.
FleetSummary SmallFleet() {
    // The summary is filled by hand, without a check, so the page is tested on its own. The
    // numbers have to agree with each other as a builder's would: 2 + 1 warnings give the total of
    // 3, and the group of each menu matches the members below.
    FleetSummary fleet;
    MenuSummary first;
    first.menu = u"C:\\k\\one.txt";
    first.status = MenuStatus::Warnings;
    first.exitCode = 1;
    first.encoding = "utf-8";
    first.entriesShown = 3;
    first.entriesAvailable = 2;
    first.warnings = {{"outside-block", 2}, {"split-path", 1}};
    first.warningTotal = 3;
    first.group = 0;
    MenuSummary second;
    // Markup in a file name, to be escaped like any other text. The status is left at its default,
    // which the page shows as clean.
    second.menu = u"C:\\k\\<script>x</script>.txt";
    second.encoding = "ansi";
    second.group = 1;
    MenuSummary absent;
    absent.menu = u"C:\\k\\absent.txt";
    absent.status = MenuStatus::NotOpened;
    absent.exitCode = 2;
    absent.notOpened = "not-found";
    MenuSummary again;
    again.menu = u"C:\\k\\ONE.txt";
    again.status = MenuStatus::Duplicate;
    // An index from 0, while the page numbers its menus from 1, so the link goes to #m1.
    again.sameAs = 0;
    fleet.menus = {first, second, absent, again};
    FleetGroup usual;
    usual.members = {0};
    FleetGroup other;
    other.members = {1};
    // entries counts from 0 but LookDifference counts entries from 1, so entries[1] is the entry 2
    // of the difference below. There 0 means the window, and a value without content is written as
    // "(not set)".
    other.look.entries[1].title = u"<i>Tools</i>";
    other.differences = {LookDifference{2, LookField::Title, u"Tools", u"<i>Tools</i>"},
                         LookDifference{0, LookField::CloseText, std::nullopt, u"Leave"}};
    fleet.groups = {usual, other};
    fleet.exitCode = 2;
    return fleet;
}

TEST(FleetPage, HoldsEveryMenuOnceWithTheSummarysCountsWorstFirst) {
    const FleetSummary fleet = SmallFleet();
    const std::string page = FleetPage(false).Write(fleet);

    // One row and one section per menu, the rows worst first.
    EXPECT_EQ(4u, Occurrences(page, "<tr class=\""));
    EXPECT_EQ(4u, Occurrences(page, "<section id=\"m"));
    // Catches the status, the number of the menu and its warnings. One digit is enough for four
    // menus; a larger fleet would need \d+ for the number.
    const std::regex row("<tr class=\"([a-z-]+)\" data-menu=\"(\\d)\" data-warnings=\"(\\d+)\"");
    std::string rows;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), row); it != std::sregex_iterator(); ++it) {
        rows += (*it)[2].str() + ":" + (*it)[1].str() + ":" + (*it)[3].str() + " ";
    }
    // The order of the rows is by status, but each keeps the number of its menu, so the row of
    // menu 3 comes first.
    EXPECT_EQ(rows, "3:not-opened:0 1:warnings:3 2:clean:0 4:duplicate:0 ");
    EXPECT_NE(std::string::npos, page.find("<td>2 outside-block, 1 split-path</td>"));
    EXPECT_NE(std::string::npos, page.find("not-opened: not-found"));
    EXPECT_NE(std::string::npos, page.find("same file as <a href=\"#m1\">1</a>"));

    // The counts by status, and the groups with their members and differences.
    EXPECT_NE(std::string::npos, page.find(">1 not-opened</span>"));
    EXPECT_NE(std::string::npos, page.find(">1 warnings</span>, <span data-status=\"clean\">1 clean</span>, "
                                           "<span data-status=\"duplicate\">1 duplicate</span>;"))
        << "every kind of status counted, the last too";
    EXPECT_NE(std::string::npos, page.find("2 groups; exit status 2."));
    EXPECT_EQ(1u, Occurrences(page, "<section id=\"g1\" class=\"group\" data-members=\"1\">"));
    // The checks look within the section of the second group, so the same text elsewhere on the
    // page cannot satisfy them.
    const std::string second = Element(page, "<section id=\"g2\"", "</section>");
    EXPECT_NE(std::string::npos, second.find("<td>entry 2</td><td>title</td><td><code>Tools</code></td>"
                                             "<td><code>&lt;i&gt;Tools&lt;/i&gt;</code></td>"));
    EXPECT_NE(std::string::npos, second.find("<td>window</td><td>close-text</td><td>(not set)</td>"));
    // The first group is the one the others are compared with, so it has no differences to list.
    // That the section exists is checked above.
    EXPECT_EQ(std::string::npos, Element(page, "<section id=\"g1\"", "</section>").find("differences"));

    // Nothing of the menus became markup, and the page needs nothing from outside.
    EXPECT_NE(std::string::npos, page.find("&lt;script&gt;x&lt;/script&gt;.txt"));
    // This holds for the whole page, so it also keeps the page's own markup free of scripts. In
    // the same way, the search for http below rules out a full web address anywhere in it.
    EXPECT_EQ(std::string::npos, page.find("<script"));
    EXPECT_EQ(std::string::npos, page.find("<i>"));
    EXPECT_EQ(std::string::npos, page.find("http"));
    // Position 0, so nothing may come before the doctype.
    EXPECT_EQ(0u, page.find("<!DOCTYPE html>"));
    EXPECT_NE(std::string::npos, page.find("@media print"));
}

TEST(FleetPage, WithoutScreensSaysWhyAndWhereProgramsWereLookedFor) {
    FleetSummary fleet = SmallFleet();
    // Neither pathsCheckedHere nor leftOut is set in SmallFleet, so this page shows the words for
    // a fleet whose programs were not looked for.
    const std::string native = FleetPage(false).Write(fleet);
    EXPECT_NE(std::string::npos, native.find("No screens:"));
    EXPECT_NE(std::string::npos, native.find("were not looked for"));
    EXPECT_EQ(std::string::npos, native.find("<img"));

    fleet.pathsCheckedHere = true;
    fleet.leftOut = 7;
    // The reason depends on the flag given to the page and not on the screens it holds: none was
    // added here, and still it does not say that there are none.
    const std::string here = FleetPage(true).Write(fleet);
    EXPECT_EQ(std::string::npos, here.find("No screens:"));
    EXPECT_NE(std::string::npos, here.find("were looked for on this machine"));
    EXPECT_NE(std::string::npos, here.find("7 more menus were not checked"));
}

TEST(FleetPage, OneScreenForEachLookInItsGroup) {
    FleetSummary fleet = SmallFleet();
    FleetPage page(true);
    // Asking has an effect: the first question about a look marks it as taken, so a second one
    // gets false even before a screen is added. A caller should ask once and draw when the answer
    // is true.
    EXPECT_TRUE(page.WantsScreen(fleet.groups[0].look));
    EXPECT_FALSE(page.WantsScreen(fleet.groups[0].look)) << "a look already drawn";
    EXPECT_TRUE(page.WantsScreen(fleet.groups[1].look));
    // Six bytes give eight digits without padding, and five bytes end in one =, so the two screens
    // can be told apart in the page.
    page.AddScreen(0, "foobar");
    page.AddScreen(1, "fooba");
    const std::string text = page.Write(fleet);
    EXPECT_EQ(2u, Occurrences(text, "<img "));
    EXPECT_NE(std::string::npos,
              Element(text, "<section id=\"g1\"", "</section>").find("src=\"data:image/png;base64,Zm9vYmFy\""));
    // The closing quotation mark is part of the search, which makes sure that nothing follows the
    // last digit.
    EXPECT_NE(std::string::npos,
              Element(text, "<section id=\"g2\"", "</section>").find("src=\"data:image/png;base64,Zm9vYmE=\""));

    // Base64 with each kind of end.
    for (const auto& [bytes, digits] : {std::pair<std::string, std::string>{"f", "Zg=="},
                                        {"fo", "Zm8="},
                                        {"foo", "Zm9v"},
                                        {std::string("\xFF\x00\x80", 3), "/wCA"}}) {
        // A new page each time, so that the one screen in it is the one just added. The last bytes
        // need the length 3, since a plain literal would end at the zero: FF 00 80 splits into 63,
        // 48, 2 and 0, which are the digits /, w, C and A.
        FleetPage one(true);
        one.WantsScreen(fleet.groups[0].look);
        one.AddScreen(0, bytes);
        EXPECT_NE(std::string::npos, one.Write(fleet).find("base64," + digits + "\"")) << digits;
    }

    // Screens stop once the page holds its bound of them.
    FleetPage full(true);
    ASSERT_TRUE(full.WantsScreen(fleet.groups[0].look));
    // One screen of exactly the bound is enough to stop the next. The second look was never asked
    // about on this page, so the refusal comes from the size and not from a repeat.
    full.AddScreen(0, std::string(kPageScreenBytes, 'x'));
    EXPECT_FALSE(full.WantsScreen(fleet.groups[1].look));
}

TEST(FleetPage, ListsEachMenusFirstWarningsEscaped) {
    const FleetSummary fleet = SmallFleet();
    // The list has room for five warnings more than the page shows and is given twelve more, so
    // both the list and the page have to leave some out.
    WarningList warnings(kPageWarningsPerMenu + 5);
    for (std::size_t i = 1; i <= kPageWarningsPerMenu + 12; ++i) {
        warnings.Add(i, "outside-block", [] { return std::string("-t \"<b>\" outside a block"); });
    }
    FleetPage page(false);
    page.AddWarnings(0, warnings);
    const std::string text = page.Write(fleet);
    const std::string section = Element(text, "<section id=\"m1\"", "</section>");
    // One item for each warning shown, and one more for the line that counts the rest.
    EXPECT_EQ(kPageWarningsPerMenu + 1, Occurrences(section, "<li>"));
    EXPECT_NE(std::string::npos, section.find("<li>line 1: <code>outside-block</code> -t &quot;&lt;b&gt;&quot;"));
    // The rest is counted from the warnings added, not from those the list kept: twelve, where the
    // kept ones would give five.
    EXPECT_NE(std::string::npos, section.find("<li>12 more warnings"));
    // The warnings went to menu 0, which is section m1, and must not show up under its neighbour.
    EXPECT_EQ(std::string::npos, Element(text, "<section id=\"m2\"", "</section>").find("<li>"));
}

}  // namespace
}  // namespace ql
