// qlcheck's arguments as its option table reads them: what each list sets, and the first
// problem of one it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/qlcheck/QlcheckArguments.h"
#include "tools/qlcheck/QlcheckOptions.h"
#include "tools/qlcheck/QlcheckUsage.h"
#include "tools/qlcheck/wording/Utf8.h"

namespace ql {
namespace {

// What the arguments set, in a line: "json fleet code-page=1251 files=[-f a.txt,b.txt] ...".
std::string Described(const QlcheckArguments& a) {
    std::string text;
    if (a.help) text += "help ";
    if (a.json) text += "json ";
    if (a.fleet) text += "fleet ";
    if (a.checkHere) text += "here ";
    if (a.codePage != 0) text += "code-page=" + std::to_string(a.codePage) + " ";
    if (a.report) text += "report=" + ToUtf8(*a.report) + " ";
    if (a.commandTail) text += "tail=" + ToUtf8(*a.commandTail) + " ";
    if (a.preview) {
        text += "preview=" + ToUtf8(a.preview->out) + (a.preview->format == PictureFormat::Bmp ? ",bmp," : ",png,") +
                std::to_string(a.preview->screen.width) + "x" + std::to_string(a.preview->screen.height) +
                (a.preview->allAvailable ? ",all " : " ");
    }
    text += "files=[";
    for (const MenuName& name : a.files) text += (name.exact ? "-f " : "") + ToUtf8(name.path) + ",";
    return text + "]";
}

TEST(QlcheckArguments, EachOptionSetsItsPartAndTakesTheNextArgumentWholeAsItsValue) {
    const struct {
        std::vector<std::u16string> args;
        const char* described;
    } cases[] = {
        {{u"menu.txt"}, "files=[menu.txt,]"},
        {{u"--json", u"--code-page", u"1251", u"-f", u"menu.txt"}, "json code-page=1251 files=[-f menu.txt,]"},
        {{u"--command-tail", u"-f \"a.txt\" -x"}, "tail=-f \"a.txt\" -x files=[]"},
        {{u"a.txt", u"-f", u"b", u"dir"}, "fleet files=[a.txt,-f b,dir,]"},
        {{u"--check-here", u"--fleet", u"dir"}, "fleet here files=[dir,]"},
        {{u"--report", u"page.html", u"a.txt"}, "fleet report=page.html files=[a.txt,]"},
        // The preview's settings come before or after it; the last --size counts.
        {{u"--size", u"800x600", u"--all-available", u"--preview", u"out.BMP", u"--size", u"1x2", u"m.txt"},
         "preview=out.BMP,bmp,1x2,all files=[m.txt,]"},
        // Without --size, the screen the launcher sets on its return.
        {{u"--preview", u"out.png", u"m.txt"}, "preview=out.png,png,1024x768 files=[m.txt,]"},
        // A value that looks like an option, or is one, is still the value.
        {{u"--report", u"--json", u"-f", u"--help"}, "fleet report=--json files=[-f --help,]"},
        {{u"--command-tail", u"--fleet"}, "tail=--fleet files=[]"},
        {{u"-f", u""}, "files=[-f ,]"},
        // --help ends the reading: what follows is not looked at.
        {{u"menu.txt", u"--help", u"--bogus"}, "help files=[menu.txt,]"},
        {{u"--help"}, "help files=[]"},
    };
    for (const auto& c : cases) {
        const QlcheckArguments parsed = ParseQlcheckArguments(c.args);
        EXPECT_EQ(parsed.problem, "") << c.described;
        EXPECT_EQ(Described(parsed), c.described);
    }
}

TEST(QlcheckArguments, TheFirstProblemIsNamedWithTheArgumentsItConcerns) {
    const struct {
        std::vector<std::u16string> args;
        const char* problem;
    } cases[] = {
        {{u"--report"}, "--report needs the page's file name"},
        {{u"--code-page"}, "--code-page needs a code page's number"},
        {{u"m.txt", u"--preview"}, "--preview needs the picture's file name, ending in .png or .bmp"},
        {{u"--report", u"a.html", u"--report", u"b.html", u"m.txt"}, "--report b.html: one page at a time"},
        {{u"--code-page", u"1251", u"--code-page", u"1252", u"m.txt"},
         "--code-page: one code page at a time, and it is already named"},
        {{u"--code-page", u"65536", u"m.txt"}, "--code-page 65536: no code page's number (1 to 65535)"},
        {{u"--code-page", u"0", u"m.txt"}, "--code-page 0: no code page's number (1 to 65535)"},
        {{u"--code-page", u"x", u"--code-page"}, "--code-page x: no code page's number (1 to 65535)"},
        {{u"--preview", u"--help"}, "--preview --help: the picture's name ends in .png or .bmp"},
        {{u"--preview", u"a.png", u"--size", u"640X480"},
         "--size 640X480: a screen size is WxH, each side from 1 to 4096 pixels"},
        {{u"--command-tail", u"-f a", u"-f", u"b"}, "-f b: one menu file at a time, and it is already named"},
        {{u"--command-tail", u"-f a", u"b.txt"}, "b.txt: one menu file at a time, and it is already named"},
        {{u"a.txt", u"--command-tail", u"-f b"},
         "--command-tail -f b: one menu file at a time, and it is already named"},
        {{u"--bogus", u"--help"}, "--bogus: no option of qlcheck"},
        {{u"--JSON", u"m.txt"}, "--JSON: no option of qlcheck"},
        {{u"--json=1", u"m.txt"}, "--json=1: no option of qlcheck"},
        {{u"-", u"m.txt"}, "-: no option of qlcheck"},
        {{u"--all-available", u"m.txt"}, "--size and --all-available need --preview"},
        {{u"--json"}, "no menu file named"},
        // --report makes a fleet, which reads no command tail and draws no one screen.
        {{u"--report", u"p.html", u"--command-tail", u"-f a"},
         "--fleet reads menu files and folders, not a command tail"},
        {{u"--report", u"p.html", u"--preview", u"a.png", u"m.txt"},
         "--preview draws the screen of one menu: name one menu file"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseQlcheckArguments(c.args).problem, c.problem);
    }
}

// An option the usage does not name is one nobody finds.
TEST(QlcheckArguments, TheUsageNamesEveryOptionWithItsValue) {
    const std::string usage = kQlcheckUsageText.c_str();
    for (const QlcheckOption& option : kQlcheckOptions) {
        const std::string form = ToUtf8(option.name) + (option.value ? std::string(" ") + option.value : "");
        EXPECT_NE(usage.find(form), std::string::npos) << form;
    }
}

}  // namespace
}  // namespace ql
