// Writes the fuzz runs' large seeds into the directory it is given: menus of 64 KB and more in
// each encoding, and single lines of 100 KB. Each starts with the targets' control byte ('0':
// the file read whole, given as the file argument). Made at build time so that no large file
// sits in the repository.

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "MenuText.h"

namespace {

using ql::fuzz::MenuForm;

constexpr std::size_t kMenuBytes = 64 * 1024;

std::string Repeat(std::string_view piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) text.append(piece);
    return text;
}

// The piece repeated until the text has at least bytes bytes.
std::string RepeatTo(std::string_view piece, std::size_t bytes) {
    return Repeat(piece, (bytes + piece.size() - 1) / piece.size());
}

// A menu's text (UTF-8) in the given form, as a fuzz input.
std::string Input(std::string_view text, MenuForm form) {
    ql::fuzz::MenuText menu = ql::fuzz::DecodeMenu(text);
    ql::fuzz::SwitchForm(menu, form);
    return "0" + ql::fuzz::EncodeMenu(menu);
}

bool Write(const std::string& directory, std::string_view name, const std::string& bytes) {
    std::ofstream file(directory + "/" + std::string(name), std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seed_maker DIRECTORY\n";
        return 2;
    }
    const std::string directory = argv[1];

    // Nine entries and more, with settings before them; the repeated blocks are extra entries.
    const std::string block =
        "[Default]\r\n-e \"C:\\Game\\game.exe -fast\"\r\n-m \"D:\\Apps\"\r\n-t \"Spiel \xC3\xA9t\xC3\xA9\"\r\n"
        "-b \"a.bmp\"\r\n-r \"1280:1024\"\r\n[DefaultEnd]\r\n";
    const std::string blocks = "-c \"0:64:128\" -k \"0:0:0\"\r\n" + RepeatTo(block, kMenuBytes);
    // Long values: one over a field's length, comments between, a line of many options.
    const std::string longValues = "[Default]\n-e \"" + Repeat("x", kMenuBytes) + "\"\n-t \"" +
                                   Repeat("\xE2\x82\xAC", 300) + "\"\n[DefaultEnd]\n" + Repeat("!\n", 64) +
                                   Repeat(" -t \"y\"", 2000) + "\n";
    // Many short lines, blank, commented and stray, around a valid block.
    const std::string shortLines = RepeatTo("\n!\n \n-x\n\"\n", kMenuBytes) + block;

    bool written = Write(directory, "menu-blocks-utf8", Input(blocks, MenuForm::NoMark)) &&
                   Write(directory, "menu-blocks-utf16le", Input(blocks, MenuForm::Utf16LeMark)) &&
                   Write(directory, "menu-long-values-utf8-mark", Input(longValues, MenuForm::Utf8Mark)) &&
                   Write(directory, "menu-long-values-utf16be", Input(longValues, MenuForm::Utf16BeMark)) &&
                   Write(directory, "menu-short-lines", Input(shortLines, MenuForm::NoMark));

    // Single long lines of repeated option names, quotes and dashes, and many short lines: work
    // that grows faster than the line shows as a time-out.
    written =
        written && Write(directory, "line-option-words", "0" + Repeat("a", 50000) + Repeat(" -cx", 12500) + "\n") &&
        Write(directory, "line-quotes", "0" + Repeat("\"", 100000) + "\n") &&
        Write(directory, "line-mixed-words", "0[Default]\n" + Repeat(" -Q \"x\" x-c", 10000) + "\n[DefaultEnd]\n") &&
        Write(directory, "lines-many", "0" + Repeat("-c \"x\"\n[Default]\n-t \"y\"\n", 4000));
    if (!written) {
        std::cerr << "fuzz_seed_maker: cannot write the seeds into " << directory << "\n";
        return 1;
    }
    return 0;
}
