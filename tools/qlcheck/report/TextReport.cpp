/*
 * Turns one finished check into the text people read, section by section. WriteTextReport owns a
 * Writer and hands it to the section functions, which append to its one string, so the order of
 * the calls is the order on the page. Values from the menu file pass through Printable first and
 * the Writer adds its colour codes afterwards, so the only escape sequences meant for the terminal
 * are its own. A menu that was not opened gets the reason and nothing of the later sections.
 */
#include "tools/qlcheck/report/TextReport.h"

#include <algorithm>
#include <array>
#include <vector>

#include "config/ConfigPath.h"
#include "config/QuotedOption.h"
#include "tools/qlcheck/report/PictureText.h"
#include "tools/qlcheck/wording/EncodingName.h"
#include "tools/qlcheck/wording/Printable.h"
#include "tools/qlcheck/wording/Wording.h"

namespace ql {

namespace {

// The order counts: Writer::Text uses the value as an index into kStart, so a new tone needs its
// sequence at the same place there.
enum class Tone { Plain, Heading, Good, Bad, Warn };

class Writer {
public:
    explicit Writer(bool colour) : colour_(colour) {}

    // Each toned text carries its own start and reset, so no colour runs on into the next: "yes"
    // as Good becomes ESC[32m, yes, ESC[0m. Without colour, or as Plain, the text is added
    // unchanged.
    void Text(const std::string& text, Tone tone = Tone::Plain) {
        static constexpr std::array<const char*, 5> kStart = {"", "\x1b[1m", "\x1b[32m", "\x1b[31m", "\x1b[33m"};
        if (!colour_ || tone == Tone::Plain) {
            out_ += text;
            return;
        }
        out_ += kStart[static_cast<std::size_t>(tone)] + text + "\x1b[0m";
    }
    void Line(const std::string& text = {}, Tone tone = Tone::Plain) {
        Text(text, tone);
        out_ += '\n';
    }
    // A reference into the Writer, so returning it by value from WriteTextReport copies the text
    // before the Writer is destroyed.
    std::string& out() { return out_; }

private:
    bool colour_;
    std::string out_;
};

// Both callers ask taken() first, so a default is never credited to a line of the file.
std::string Source(const TakenValue& value) { return " (" + LineName(value.line) + ")"; }

// The caller pads name to 13 characters, which lines the values up with each other and with the
// background's.
void WriteSetting(Writer& w, const char* name, const TakenValue& value, const char* otherwise) {
    w.Text("  " + std::string(name));
    w.Line(value.taken() ? Printable(Quote(value.value)) + Source(value) : std::string(otherwise));
}

void WriteWindow(Writer& w, const CheckResult& r) {
    w.Line("Window", Tone::Heading);
    w.Text("  Background   ");
    if (r.config.background) {
        const Rgb& c = *r.config.background;
        const std::string rgb = std::to_string(c.red) + ":" + std::to_string(c.green) + ":" + std::to_string(c.blue);
        // The colour itself comes from config, which can hold one that no line gave; facts tells
        // the two apart.
        w.Line(r.facts.background.taken() ? rgb + Source(r.facts.background)
                                          : rgb + " (the default: no valid " + OptionName(OptionId::Background) + ")");
    }
    WriteSetting(w, "Caption      ", r.facts.caption, "(empty)");
    WriteSetting(w, "Close text   ", r.facts.closeText, "(the window's own text)");
    WriteSetting(w, "Close image  ", r.facts.closeImage, "(none)");
    WriteSetting(w, "Banner       ", r.facts.bannerImage, "(the built-in banner)");
}

std::string AvailabilityText(const EntryCheck& check) {
    switch (check.availability) {
        case Availability::Available: return "yes";
        case Availability::NoProgram: return "no: no program (" + OptionName(OptionId::Program) + ")";
        case Availability::ProgramMissing: return "no: program missing";
        case Availability::PrerequisiteMissing: return "no: " + ToUtf8(check.prerequisite) + " missing";
        case Availability::NotCheckable: return "not checked: a Windows path";
    }
    return {};
}

// NotCheckable is a warning because nothing was found missing. An availability without a case of
// its own here shows as Bad.
Tone AvailabilityTone(Availability availability) {
    switch (availability) {
        case Availability::Available: return Tone::Good;
        case Availability::NotCheckable: return Tone::Warn;
        default: return Tone::Bad;
    }
}

// Works in two passes: all cells are built as text first, because a column's width is known only
// once its longest cell is. Row 0 is the header, so row n shows entry n - 1.
void WriteEntries(Writer& w, const CheckResult& r) {
    using Row = std::vector<std::string>;
    std::vector<Row> rows = {
        {"#", "Title", "Program", "Arguments", "K: directory", "Mode", "Image", "Tested path", "Available"}};
    for (int i = 0; i < kEntryCount; ++i) {
        const LaunchEntry& e = r.entries[static_cast<std::size_t>(i)];
        const EntryFacts& f = r.facts.entries[static_cast<std::size_t>(i)];
        const EntryCheck& check = r.checks[static_cast<std::size_t>(i)];
        std::string mode = ModeName(e.displayWidth, e.displayHeight);
        // Without a mode test there is no verdict, and the mode stands alone.
        if (check.modeTest && !check.modeTest->accepted) mode += " (refused)";
        // Cells are made printable before they are measured, so the widths fit what is really
        // written. Each row needs as many cells as the header, whose size sets that of widths.
        rows.push_back({std::to_string(i + 1), f.title.taken() ? Printable(Quote(f.title.value)) : "-",
                        Printable(ToUtf8(e.programPath.view())), Printable(ToUtf8(e.programArgs.view())),
                        Printable(ToUtf8(e.mapDirectory.view())), mode, Printable(ToUtf8(e.imagePath.view())),
                        Printable(ToUtf8(check.testPath)), Printable(AvailabilityText(check))});
    }
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const Row& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Columns(row[c]));
    }

    w.Line("Entries", Tone::Heading);
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const Row& row = rows[n];
        w.Text(" ");
        for (std::size_t c = 0; c < row.size(); ++c) {
            const bool last = c + 1 == row.size();
            // The width is the largest over all rows, header included, so the subtraction cannot
            // go below zero: in a column 8 wide, "Title" gets 3 spaces. The last cell is not
            // padded, which keeps spaces off the line's end.
            const std::string cell = last ? row[c] : row[c] + std::string(widths[c] - Columns(row[c]), ' ');
            // The header is tested first, since n - 1 would wrap round for row 0. Colour is added
            // after the padding, so its codes do not count as width.
            const Tone tone = n == 0 ? Tone::Heading
                              : last ? AvailabilityTone(r.checks[n - 1].availability)
                                     : Tone::Plain;
            w.Text(" ");
            w.Text(cell, tone);
        }
        w.Line();
    }
}

void WritePictures(Writer& w, const CheckResult& r) {
    // Holds pointers into r, which outlives this list. The names are padded to 7 characters so
    // that the paths line up.
    std::vector<std::pair<std::string, const PictureCheck*>> pictures;
    if (r.windowPictures.close) pictures.emplace_back("Close  ", &*r.windowPictures.close);
    if (r.windowPictures.banner) pictures.emplace_back("Banner ", &*r.windowPictures.banner);
    for (int i = 0; i < kEntryCount; ++i) {
        const std::optional<PictureCheck>& picture = r.checks[static_cast<std::size_t>(i)].picture;
        if (picture) pictures.emplace_back(std::to_string(i + 1) + "      ", &*picture);
    }
    // The blank line before the section is written here and not by the caller, so a menu without
    // pictures leaves no gap.
    if (pictures.empty()) return;
    w.Line();
    w.Line("Pictures", Tone::Heading);
    for (const auto& [name, picture] : pictures) {
        w.Line("  " + name + Printable(Quote(picture->path)) + ": " + DescribePicture(*picture));
    }
}

std::string NotOpenedText(NotOpened reason) {
    const std::string option = ToUtf8(kFileOption);
    switch (reason) {
        case NotOpened::NoFileOption: return "The command tail holds no " + option + ".";
        case NotOpened::PathTooLong:
            return "The path after " + option + " is longer than " + std::to_string(TextField::kMaxLength) +
                   " characters; the launcher ignores it.";
        case NotOpened::QuotedPathTooLong:
            return "The path is longer than " + std::to_string(kMaxQuotedValueLength) + " characters, the most " +
                   option + " \"...\" takes; the launcher ignores it.";
        case NotOpened::QuoteInPath: return "The path holds a double quote, so no " + option + " \"...\" can name it.";
        case NotOpened::EmptyPath: return "The path is empty: it names no file.";
        case NotOpened::NotFound: return "The file does not exist.";
        case NotOpened::NoPermission: return "The file may not be read: permission denied.";
        case NotOpened::Directory: return "This is a directory, not a file.";
        case NotOpened::NotRegularFile:
            return "This is no regular file (a FIFO, device or socket); it is not read, as that could wait forever.";
        case NotOpened::InUse: return "Another program holds the file open, and the launcher shares it with no one.";
        case NotOpened::LinkLoop: return "Its symbolic links lead round in a circle, so it cannot be opened.";
        case NotOpened::None:
        // These share the general sentence below, as there is no closer reason to give.
        case NotOpened::OtherError: break;
    }
    return "The file cannot be opened.";
}

void WriteWarnings(Writer& w, const WarningList& warnings) {
    if (warnings.empty()) {
        w.Line("No warnings.", Tone::Good);
        return;
    }
    // Dropped warnings count in the heading too: with 50 kept and 7 dropped it says 57, and the
    // last line says 7 more.
    const std::size_t total = warnings.kept().size() + warnings.dropped();
    w.Line("Warnings (" + std::to_string(total) + ")", Tone::Heading);
    for (const Warning& warning : warnings.kept()) {
        w.Text("  ");
        w.Text(warning.line == 0 ? std::string("file") : LineName(warning.line), Tone::Warn);
        w.Line(": " + Printable(warning.message) + " [" + warning.code + "]");
    }
    if (warnings.dropped() != 0) {
        w.Line("  ... and " + std::to_string(warnings.dropped()) + " more warnings, not shown", Tone::Warn);
    }
}

}  // namespace

std::string WriteTextReport(const CheckResult& r, bool colour) {
    Writer w(colour);
    w.Text("Menu file ", Tone::Heading);
    w.Line(Printable(Quote(r.config.configPath.view())) +
           ", read with the command tail: " + Printable(ToUtf8(r.commandTail)));
    if (!r.opened) {
        w.Line(NotOpenedText(r.notOpened), Tone::Bad);
        w.Line("The launcher cannot open this file: it would show \"File Not Found!\" and end.", Tone::Bad);
        return w.out();
    }
    w.Text("Encoding ", Tone::Heading);
    const std::string reason = EncodingReason(r.facts.encoding);
    w.Line(EncodingName(r.facts.encoding) + (reason.empty() ? "" : " (" + reason + ")"));
    w.Line();
    WriteWindow(w, r);
    w.Line();
    WriteEntries(w, r);
    WritePictures(w, r);
    // An empty driveK means "not mapped" only after a probe; without one the report says nothing
    // about the drive.
    if (r.probed) {
        w.Line();
        w.Line(r.driveK ? "Drive K: stands for " + Printable(Quote(*r.driveK)) + " now; each launch maps it anew."
                        : std::string("Drive K: is not mapped now."));
    }
    w.Line();
    WriteWarnings(w, r.warnings);
    return w.out();
}

}  // namespace ql
