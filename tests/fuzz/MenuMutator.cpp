#include "MenuMutator.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "MenuText.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace ql::fuzz {

namespace {

using Random = std::minstd_rand;

// What long lines are made of: the format's tokens and the characters around them.
constexpr std::string_view kPieces[] = {
    "-c ",       "-q ",          "-x ", "-h ", "-k ",    "-r ",      "-m ",  "-e ",
    "-b ",       "-t ",          "-f ", "\"",  "\"x\" ", "-",        " ",    "\t",
    "[Default]", "[DefaultEnd]", "!",   "\\",  "C:\\",   "\\\\",     ":",    "0:64:128",
    "1280:1024", "a.bmp",        "x",   "9",   "\xA0",   "\xC3\xA9", "\x1A", std::string_view("\0", 1)};
constexpr std::size_t kOptionPieces = 11;  // the first pieces are the option names
constexpr std::string_view kLineEnds[] = {"\r\n", "\n", "\r"};

std::size_t Below(Random& random, std::size_t bound) { return bound == 0 ? 0 : random() % bound; }

template <typename Items>
const auto& AnyOf(Random& random, const Items& items) {
    return items[Below(random, std::size(items))];
}

// How often to repeat a piece: as often a few times as thousands of times, within room units.
std::size_t RepeatCount(Random& random, std::size_t pieceUnits, std::size_t room) {
    if (pieceUnits == 0) return 0;
    const std::size_t wanted = std::size_t{1} << Below(random, 15);
    return std::min(wanted + Below(random, wanted), room / pieceUnits);
}

std::u16string Repeated(std::u16string_view piece, std::size_t count) {
    std::u16string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) text.append(piece);
    return text;
}

// Where each line starts, and where the text ends: a line ends after "\n", or after a "\r"
// that no "\n" follows.
std::vector<std::size_t> LineStarts(std::u16string_view text) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'))) {
            starts.push_back(i + 1);
        }
    }
    if (starts.back() != text.size()) starts.push_back(text.size());
    return starts;
}

class Mutation {
public:
    Mutation(MenuText& text, Random& random, std::size_t maxBytes)
        : text_(text), random_(random), maxBytes_(maxBytes) {}

    bool Apply() {
        switch (Below(random_, 8)) {
            case 0:
            case 1: return RepeatLines();
            case 2:
            case 3: return LengthenValue();
            case 4: return InsertLongLine();
            case 5: return SwitchEncoding();
            case 6: return SwitchLineEnds();
            default: return DropLines();
        }
    }

private:
    // Units that can still be added.
    std::size_t Room() const {
        const std::size_t size = EncodedSize(text_);
        return size < maxBytes_ ? (maxBytes_ - size) / UnitBytes(text_.form) : 0;
    }

    // A line, or a block of up to 16 lines, repeated right after itself.
    bool RepeatLines() {
        const std::vector<std::size_t> starts = LineStarts(text_.units);
        const std::size_t lines = starts.size() - 1;
        if (lines == 0) return false;
        const std::size_t first = Below(random_, lines);
        const std::size_t count = Below(random_, 2) ? 1 : 1 + Below(random_, std::min<std::size_t>(16, lines - first));
        const std::u16string block = text_.units.substr(starts[first], starts[first + count] - starts[first]);
        const std::size_t repeats = RepeatCount(random_, block.size(), Room());
        if (repeats == 0) return false;
        text_.units.insert(starts[first + count], Repeated(block, repeats));
        return true;
    }

    // A few units repeated in place, most often at the start of a quoted value.
    bool LengthenValue() {
        if (text_.units.empty()) return false;
        std::size_t at = Below(random_, text_.units.size());
        if (Below(random_, 4) != 0) {
            const std::size_t quote = text_.units.find(u'"', at);
            if (quote != std::u16string::npos) at = quote + 1;
        }
        if (at == text_.units.size()) return false;
        const std::u16string piece = text_.units.substr(at, 1 + Below(random_, 8));
        const std::size_t repeats = RepeatCount(random_, piece.size(), Room());
        if (repeats == 0) return false;
        text_.units.insert(at, Repeated(piece, repeats));
        return true;
    }

    // A new line at a line's start: an option with a long value, a long comment, or a run of
    // the format's tokens.
    bool InsertLongLine() {
        std::u16string line;
        std::u16string repeated;
        std::u16string close;
        switch (Below(random_, 3)) {
            case 0:
                line = Units(kPieces[Below(random_, kOptionPieces)]) + u'"';
                repeated = Units(AnyOf(random_, kPieces));
                close = u"\"";
                break;
            case 1:
                line = u"!";
                repeated = Units(AnyOf(random_, kPieces));
                break;
            default:
                for (std::size_t i = 1 + Below(random_, 3); i > 0; --i) repeated += Units(AnyOf(random_, kPieces));
                break;
        }
        const std::u16string end = close + Units(AnyOf(random_, kLineEnds));
        const std::size_t room = Room();
        if (room <= line.size() + end.size()) return false;
        line += Repeated(repeated, RepeatCount(random_, repeated.size(), room - line.size() - end.size()));
        line += end;
        const std::vector<std::size_t> starts = LineStarts(text_.units);
        text_.units.insert(AnyOf(random_, starts), line);
        return true;
    }

    bool SwitchEncoding() {
        constexpr MenuForm kForms[] = {MenuForm::NoMark, MenuForm::Utf8Mark, MenuForm::Utf16LeMark,
                                       MenuForm::Utf16BeMark};
        const MenuForm form = AnyOf(random_, kForms);
        if (form == text_.form) return false;
        SwitchForm(text_, form);
        return true;
    }

    // Every line end made the same one.
    bool SwitchLineEnds() {
        const std::u16string end = Units(AnyOf(random_, kLineEnds));
        const std::vector<std::size_t> starts = LineStarts(text_.units);
        std::u16string text;
        text.reserve(text_.units.size() + starts.size());
        for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
            std::u16string_view line = std::u16string_view(text_.units).substr(starts[i], starts[i + 1] - starts[i]);
            const bool ended = !line.empty() && (line.back() == u'\n' || line.back() == u'\r');
            while (!line.empty() && (line.back() == u'\n' || line.back() == u'\r')) line.remove_suffix(1);
            text.append(line);
            if (ended) text.append(end);
        }
        if (text == text_.units) return false;
        text_.units = std::move(text);
        return true;
    }

    // Some lines left out, so that a grown input can lose what does not matter.
    bool DropLines() {
        const std::vector<std::size_t> starts = LineStarts(text_.units);
        const std::size_t lines = starts.size() - 1;
        if (lines < 2) return false;
        const std::size_t first = Below(random_, lines);
        const std::size_t count = 1 + Below(random_, lines - first);
        text_.units.erase(starts[first], starts[first + count] - starts[first]);
        return true;
    }

    MenuText& text_;
    Random& random_;
    std::size_t maxBytes_;
};

}  // namespace

std::size_t MutateMenuInput(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    Random random(seed);
    // Byte edits (the dictionary's tokens among them) stay half the work: they find
    // what lies within a line.
    if (size < 2 || maxSize < 2 || Below(random, 2) == 0) return LLVMFuzzerMutate(data, size, maxSize);

    const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
    MenuText text = DecodeMenu(file);
    // Most mutations grow the file at most to twice its size and 4 KB, so that the corpus
    // keeps inputs of every size, and the small ones their speed; one in 32 may fill it.
    const std::size_t grown = Below(random, 32) == 0 ? maxSize - 1 : 2 * (size - 1) + 4096;
    Mutation mutation(text, random, std::min(grown, maxSize - 1));
    bool changed = false;
    for (std::size_t steps = 1 + Below(random, 3); steps > 0; --steps) changed |= mutation.Apply();
    if (!changed) return LLVMFuzzerMutate(data, size, maxSize);

    std::string mutated = EncodeMenu(text);
    mutated.resize(std::min(mutated.size(), maxSize - 1));
    if (Below(random, 8) == 0) data[0] = static_cast<std::uint8_t>(random());
    std::memcpy(data + 1, mutated.data(), mutated.size());
    return 1 + mutated.size();
}

}  // namespace ql::fuzz

// Both targets read a control byte and a menu file, and take the same mutation.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    return ql::fuzz::MutateMenuInput(data, size, maxSize, seed);
}
