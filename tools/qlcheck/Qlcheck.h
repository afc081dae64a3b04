#pragma once
// The qlcheck command, apart from the process around it: arguments in, text out.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/LauncherView.h"
#include "seams/CodePage.h"
#include "tools/qlcheck/CheckConfigFiles.h"
#include "tools/qlcheck/fleet/FleetWriter.h"
#include "tools/qlcheck/report/CheckResult.h"
#include "tools/qlcheck/seams/CheckFileSystem.h"
#include "tools/qlcheck/seams/MenuFolders.h"
#include "tools/qlcheck/seams/MenuPreview.h"
#include "tools/qlcheck/seams/SystemProbe.h"

namespace ql {

enum QlcheckExit {
    kQlcheckClean = 0,       // the file was read and nothing needs a look
    kQlcheckWarnings = 1,    // the file was read, with warnings
    kQlcheckNotOpened = 2,   // the configuration file could not be opened
    kQlcheckNotRead = 2,     // it opened, but a read failed before its first line was whole
    kQlcheckUsage = 2,       // the arguments were not understood: nothing was checked either
    kQlcheckNotWritten = 2,  // the report could not be written whole
    kQlcheckNoPicture = 2,   // --preview: the picture could not be drawn or written
};

// A code page by its number, 0 for the system's ANSI code page; null when the system has none
// of that number.
using CodePageFinder = std::function<const CodePage*(std::uint32_t number)>;

// Writes a file whole or not at all, such as the fleet's page; false with the system's reason.
using FileWriter = std::function<bool(std::u16string_view path, std::string_view bytes, std::string& reason)>;

// What qlcheck reaches outside itself.
struct QlcheckSystem {
    FileOpener open;                     // opens the menu file as the launcher does
    CheckFileSystem& files;              // looks at the paths the menu names
    SystemProbe* probe = nullptr;        // display and drive questions; none outside Windows
    bool colour = false;                 // the report goes to a terminal that shows ANSI colours
    MenuPreview* preview = nullptr;      // draws the launcher's screen; none outside Windows
    CodePageFinder codePages = nullptr;  // for --code-page; without one, only Windows-1252
    PictureDecoder* pictures = nullptr;  // the launcher's picture loading; none outside Windows
    MenuFolders* folders = nullptr;      // for many menus: folders and identities; none: every name is a file
    FileWriter writeFile = nullptr;      // for --report's page
};

// Reads the menu file named in the command tail as the launcher does, with the warnings
// hooks and the given view, then looks at the entries and the files they name.
// ansi: the code page of a file without a mark that is not UTF-8.
std::unique_ptr<CheckResult> CheckMenu(std::u16string commandTail, QlcheckSystem& system, LauncherView& view,
                                       const CodePage& ansi = Windows1252());

// The same for the file the launcher reads with -f "file".
std::unique_ptr<CheckResult> CheckMenuFile(std::u16string_view file, QlcheckSystem& system, LauncherView& view,
                                           const CodePage& ansi = Windows1252());

// What a run for this menu alone returns: clean, warnings, or not opened or read.
int QlcheckExitCode(const CheckResult& result);

// args without the program's name, such as {u"menu.txt"} or {u"--json", u"--command-tail",
// u"-f \"menu.txt\""}. Writes the report to out, or the usage text to error; returns a
// QlcheckExit.
int RunQlcheck(const std::vector<std::u16string>& args, QlcheckSystem& system, std::string& out, std::string& error);

// The same, with the report handed to `out` as it is made: the report of one menu in one
// piece once it is whole, that of many menus menu by menu. A piece that could not be written
// ends the run with kQlcheckNotWritten.
int RunQlcheck(const std::vector<std::u16string>& args, QlcheckSystem& system, const ReportSink& out,
               std::string& error);

}  // namespace ql
