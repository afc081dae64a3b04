// libFuzzer target: the whole qlcheck run, text and JSON, over arbitrary menu files. Besides a
// crash or sanitizer report, a finding is JSON that does not parse, a report that is not UTF-8,
// a control character in the text report, or a report out of proportion to its input. The same
// bytes are also read as the header of a picture file, which qlcheck and the launcher read from
// files of any content.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "CheckFakes.h"
#include "tools/qlcheck/wording/Utf8.h"
#include "pictures/PictureHeader.h"

namespace {

// A report may grow with its input, by this much per byte plus a fixed part (the window
// settings, the entries table, the texts around the warnings).
constexpr std::size_t kReportBytesPerInputByte = 256;
constexpr std::size_t kReportBytesFixed = 16 * 1024;

void Require(bool condition) {
    if (!condition) std::abort();
}

bool IsUtf8(std::string_view text) { return ql::ToUtf8(ql::FromUtf8(text)) == text; }

// A strict JSON parser that only says whether the text is one JSON value (RFC 8259).
class JsonCheck {
public:
    explicit JsonCheck(std::string_view text) : text_(text) {}

    bool Valid() {
        SkipBlanks();
        if (!Value(0)) return false;
        SkipBlanks();
        return at_ == text_.size();
    }

private:
    static constexpr int kMaxDepth = 64;

    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at_;
        return true;
    }
    void SkipBlanks() {
        while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r') ++at_;
    }
    bool Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }
    bool Digits() {
        const std::size_t start = at_;
        while (Peek() >= '0' && Peek() <= '9') ++at_;
        return at_ > start;
    }
    bool Number() {
        Take('-');
        if (!Take('0') && !Digits()) return false;
        if (Take('.') && !Digits()) return false;
        if (Take('e') || Take('E')) {
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        return true;
    }
    bool String() {
        if (!Take('"')) return false;
        for (;;) {
            const auto c = static_cast<unsigned char>(Peek());
            if (at_ == text_.size() || c < 0x20) return false;
            ++at_;
            if (c == '"') return true;
            if (c != '\\') continue;
            const char escaped = Peek();
            ++at_;
            if (escaped == 'u') {
                for (int i = 0; i < 4; ++i, ++at_) {
                    if (std::string_view("0123456789abcdefABCDEF").find(Peek()) == std::string_view::npos) return false;
                }
            } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos || escaped == '\0') {
                return false;
            }
        }
    }
    // A list of items between open and close, separated by commas.
    template <typename Item>
    bool List(char open, char close, Item item) {
        if (!Take(open)) return false;
        SkipBlanks();
        if (Take(close)) return true;
        do {
            SkipBlanks();
            if (!item()) return false;
            SkipBlanks();
        } while (Take(','));
        return Take(close);
    }
    bool Value(int depth) {
        if (depth > kMaxDepth) return false;
        switch (Peek()) {
            case '{':
                return List('{', '}', [&] {
                    if (!String()) return false;
                    SkipBlanks();
                    if (!Take(':')) return false;
                    SkipBlanks();
                    return Value(depth + 1);
                });
            case '[': return List('[', ']', [&] { return Value(depth + 1); });
            case '"': return String();
            case 't': return Word("true");
            case 'f': return Word("false");
            case 'n': return Word("null");
            default: return Number();
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// No C0 control but the line end, no DEL, no C1 control (U+0080..U+009F).
bool IsPrintable(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7F) return false;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte chooses the way in: the file argument, or a command tail whose first line
    // of the input (as UTF-8) follows -f "menu.txt".
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string_view file = input;
    std::vector<std::u16string> args = {u"menu.txt"};
    if (data[0] & 1) {
        const std::size_t lineEnd = std::min(input.find('\n'), input.size());
        args = {u"--command-tail", u"-f \"menu.txt\" " + ql::FromUtf8(input.substr(0, lineEnd))};
        file = input.substr(lineEnd);
    }
    // A picture's header: a GIF's first frame ends within the bytes (the launcher writes its
    // trailer there, into a byte of its own), a size has pixels, an orientation is one of EXIF's
    // eight and a first frame has a place.
    const ql::PictureHeader header = ql::ReadPictureHeader(input);
    Require(header.gifFirstFrameEnd <= input.size());
    Require(!header.size || (header.size->width > 0 && header.size->height > 0));
    Require(header.orientation >= 1 && header.orientation <= 8);
    Require(!header.gifFirstFrame || (header.gifFirstFrame->width >= 0 && header.gifFirstFrame->height >= 0));
    Require(header.problem != ql::PictureProblem::None || ql::LauncherShowsFormat(header.format));

    ql::testing::FakeCheckFileSystem files;
    files.File(u"a.bmp").File(u"b.bmp", "MZ").Directory(u"dir").NotCheckable(u"C:\\x.exe");

    for (const bool json : {false, true}) {
        ql::testing::FakeConfigFiles api;
        api.AddFile(u"menu.txt", std::string(file));
        ql::QlcheckSystem system{[&](std::u16string_view path) { return api.OpenForReading(path); }, files};
        std::vector<std::u16string> run = args;
        if (json) run.insert(run.begin(), u"--json");
        std::string out;
        std::string error;
        const int exitCode = ql::RunQlcheck(run, system, out, error);
        Require(exitCode >= 0 && exitCode <= 2 && error.empty());
        Require(IsUtf8(out));
        Require(out.size() <= kReportBytesPerInputByte * size + kReportBytesFixed);
        if (json) {
            Require(JsonCheck(out).Valid());
        } else {
            Require(IsPrintable(out));
        }
    }
    return 0;
}
