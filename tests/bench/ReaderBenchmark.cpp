// Throughput of LoadConfiguration against a baseline that only cuts the same bytes into
// lines, and the reader's peak heap use for files of different sizes and for one long line.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <malloc.h>
#include <new>
#include <string>

#include "ConfigFakes.h"
#include "config/ConfigurationReader.h"
#include "config/LineReader.h"
#include "tools/qlcheck/Qlcheck.h"

// Heap accounting for the whole program: bytes in use now, and the highest since the last reset.
namespace {
std::size_t g_heapInUse = 0;
std::size_t g_heapPeak = 0;

void ResetHeapPeak() { g_heapPeak = g_heapInUse; }
}  // namespace

void* operator new(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) throw std::bad_alloc();
    g_heapInUse += malloc_usable_size(block);
    if (g_heapInUse > g_heapPeak) g_heapPeak = g_heapInUse;
    return block;
}

void operator delete(void* block) noexcept {
    if (!block) return;
    g_heapInUse -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

// A menu as an administrator writes it, repeated until the file has the wanted size.
const std::string& ConfigurationOfSize(std::size_t megabytes) {
    static std::map<std::size_t, std::string> files;
    std::string& file = files[megabytes];
    if (!file.empty()) return file;
    const std::string globals =
        "! Workstation menu, maintained by the administrators\r\n"
        "-c \"Quorrin Workstation\"   -q \"Close\"\r\n"
        "-k \"32:64:96\"\r\n"
        "-h \"C:\\Menus\\images\\banner.bmp\"\r\n"
        "\r\n";
    std::string blocks;
    for (int n = 0; n < 8; ++n) {
        const std::string i = std::to_string(n);
        blocks +=
            "[Default]\r\n"
            "  -t \"Application " +
            i +
            "\"\r\n"
            "  -m \"D:\\Apps\\App" +
            i +
            "\"\r\n"
            "  -e \"K:\\bin\\app" +
            i + ".exe /profile station /log K:\\logs\\app" + i +
            ".log\"\r\n"
            "  -b \"C:\\Menus\\images\\app" +
            i +
            ".bmp\"\r\n"
            "  -r \"1280:1024\"\r\n"
            "[DefaultEnd]\r\n"
            "! ------------------------------------------------------------\r\n";
    }
    while (file.size() < megabytes * kMegabyte) file += globals + blocks;
    return file;
}

class CountingView : public ql::LauncherView {
public:
    void SetCaptionText(std::u16string_view) override { ++calls; }
    void SetCloseText(std::u16string_view) override { ++calls; }
    void ShowCloseImage(std::u16string_view) override { ++calls; }
    void ShowBannerImage(std::u16string_view) override { ++calls; }
    void SetEntryTitle(std::int32_t, std::u16string_view) override { ++calls; }
    void ReportMissingConfiguration(std::u16string_view) override { ++calls; }
    std::size_t calls = 0;
};

// Loads menu.txt from api once; returns the reader's peak heap.
std::size_t LoadPeak(ql::testing::FakeConfigFiles& api) {
    CountingView view;
    ql::LaunchEntries entries;
    ql::LauncherConfig config;
    ResetHeapPeak();
    const std::size_t before = g_heapInUse;
    ql::LoadConfiguration(u"-f \"menu.txt\"", view, api, entries, config);
    benchmark::DoNotOptimize(view.calls);
    return g_heapPeak - before;
}

// Loads menu.txt from api in every iteration; returns the reader's peak heap over the runs.
std::size_t LoadRepeatedly(benchmark::State& state, ql::testing::FakeConfigFiles& api) {
    std::size_t peak = 0;
    for (auto _ : state) peak = std::max(peak, LoadPeak(api));
    return peak;
}

void LoadConfigurationThroughput(benchmark::State& state) {
    const std::string& file = ConfigurationOfSize(static_cast<std::size_t>(state.range(0)));
    ql::testing::FakeConfigFiles api;
    api.AddFile(u"menu.txt", file);  // one copy, made before any peak is measured
    const std::size_t peak = LoadRepeatedly(state, api);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
    state.counters["reader_peak_heap_bytes"] = static_cast<double>(peak);
}

// The same menu (64 MB of text) in each encoding the reader decides on: its first line holds
// a letter beyond ASCII, so the decision has something to go by.
enum class Saved { Ansi, Utf8, Utf8Mark, Utf16Le, Utf16Be };

std::string SavedAs(Saved form) {
    const std::string& ascii = ConfigurationOfSize(64);
    const std::string first = form == Saved::Ansi ? "-c \"Caf\xE9\"\r\n" : "-c \"Caf\xC3\xA9\"\r\n";
    if (form == Saved::Ansi || form == Saved::Utf8) return first + ascii;
    if (form == Saved::Utf8Mark) return "\xEF\xBB\xBF" + first + ascii;
    const bool bigEndian = form == Saved::Utf16Be;
    std::string file = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    file.reserve(2 * ascii.size() + 32);
    const auto add = [&](char16_t unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        file += bigEndian ? high : low;
        file += bigEndian ? low : high;
    };
    for (const char16_t unit : std::u16string(u"-c \"Caf\u00E9\"\r\n")) add(unit);
    for (const char c : ascii) add(static_cast<unsigned char>(c));
    return file;
}

void LoadEachEncoding(benchmark::State& state) {
    const auto form = static_cast<Saved>(state.range(0));
    ql::testing::FakeConfigFiles api;
    api.AddFile(u"menu.txt", SavedAs(form));  // one copy, made before any peak is measured
    const std::size_t size = ConfigurationOfSize(64).size();
    const std::size_t peak = LoadRepeatedly(state, api);
    static const char* const kNames[] = {"ANSI 1252", "UTF-8", "UTF-8 with mark", "UTF-16 LE", "UTF-16 BE"};
    state.SetLabel(kNames[state.range(0)]);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));  // characters of text
    state.counters["reader_peak_heap_bytes"] = static_cast<double>(peak);
}

// qlcheck's whole check of the same file: the reader with the warning hooks, then the entry
// and file checks (against a file system where nothing exists). Its warnings are capped, so
// its peak heap must not grow with the file either.
class NothingExists : public ql::CheckFileSystem {
public:
    ql::PathKind Kind(std::u16string_view) override { return ql::PathKind::Missing; }
    std::string ReadStart(std::u16string_view, std::size_t) override { return {}; }
};

void CheckedLoadThroughput(benchmark::State& state) {
    const std::string& file = ConfigurationOfSize(static_cast<std::size_t>(state.range(0)));
    ql::testing::FakeConfigFiles api;
    api.AddFile(u"menu.txt", file);
    NothingExists files;
    ql::QlcheckSystem system{[&](std::u16string_view path) { return api.OpenForReading(path); }, files};
    std::size_t peak = 0;
    std::size_t warnings = 0;
    for (auto _ : state) {
        ResetHeapPeak();
        const std::size_t before = g_heapInUse;
        CountingView view;
        const auto result = ql::CheckMenu(u"-f \"menu.txt\"", system, view);
        peak = std::max(peak, g_heapPeak - before);
        warnings = result->warnings.kept().size() + result->warnings.dropped();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
    state.counters["check_peak_heap_bytes"] = static_cast<double>(peak);
    state.counters["warnings"] = static_cast<double>(warnings);
}

// A menu of two entries around one line of range(0) MB of text (with its line end when
// range(1) is 1, else as the file's end): what the reader and qlcheck's whole check hold for
// it, in bytes per byte of the line. The line's UTF-16 text is two bytes a byte; the rest is
// what the holding costs beyond it.
void LongLineMemory(benchmark::State& state) {
    const std::size_t lineSize = static_cast<std::size_t>(state.range(0)) * kMegabyte;
    const bool lineEnd = state.range(1) != 0;
    const std::string entry = "[Default]\n-t \"A\"\n-e \"C:\\a.exe\"\n[DefaultEnd]\n";
    ql::testing::FakeConfigFiles api;
    api.AddFile(u"menu.txt", "-c \"Menu\"\n" + entry + "-q \"Quit\" " + std::string(lineSize, 'x') +
                                 (lineEnd ? "\n" + entry : std::string()));
    NothingExists files;
    ql::QlcheckSystem system{[&](std::u16string_view path) { return api.OpenForReading(path); }, files};
    std::size_t readerPeak = 0;
    std::size_t checkPeak = 0;
    for (auto _ : state) {
        readerPeak = std::max(readerPeak, LoadPeak(api));
        ResetHeapPeak();
        const std::size_t before = g_heapInUse;
        CountingView view;
        const auto result = ql::CheckMenu(u"-f \"menu.txt\"", system, view);
        checkPeak = std::max(checkPeak, g_heapPeak - before);
        benchmark::DoNotOptimize(result->warnings.kept().size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * lineSize));
    state.counters["reader_peak_heap_bytes"] = static_cast<double>(readerPeak);
    state.counters["check_peak_heap_bytes"] = static_cast<double>(checkPeak);
    state.counters["check_peak_per_line_byte"] = static_cast<double>(checkPeak) / static_cast<double>(lineSize);
}

// The same chunked reads from the same kind of source, cutting at LF only and copying each
// line out: the least any line reader has to do.
void SplitLinesBaseline(benchmark::State& state) {
    const std::string& file = ConfigurationOfSize(static_cast<std::size_t>(state.range(0)));
    std::vector<std::uint8_t> chunk(ql::LineReader::kChunkSize);
    std::string line;
    for (auto _ : state) {
        ql::testing::FakeByteSource source(file);
        std::size_t lines = 0;
        line.clear();
        while (const std::size_t got = source.Read(chunk.data(), chunk.size())) {
            const auto* at = reinterpret_cast<const char*>(chunk.data());
            const auto* end = at + got;
            while (const auto* lf =
                       static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) {
                line.append(at, lf);
                benchmark::DoNotOptimize(line.data());
                line.clear();
                ++lines;
                at = lf + 1;
            }
            line.append(at, end);
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

// The line reader alone (bytes to trimmed-ready UTF-16 lines), to show where the time goes.
void LineReaderOnly(benchmark::State& state) {
    const std::string& file = ConfigurationOfSize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        ql::testing::FakeByteSource source(file);
        ql::LineReader reader(source);
        ql::RawLine line;
        std::size_t lines = 0;
        while (reader.Next(line)) ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

}  // namespace

BENCHMARK(LineReaderOnly)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadConfigurationThroughput)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadEachEncoding)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CheckedLoadThroughput)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LongLineMemory)
    ->ArgsProduct({{1, 20, 100}, {0, 1}})
    ->ArgNames({"MB", "line_end"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(SplitLinesBaseline)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
