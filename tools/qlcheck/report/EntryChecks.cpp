/*
 * Compares what a loaded menu names with the file system and, given a probe, with the display, and
 * warns of what would not work. CheckEntries goes through the entries: it decides each one's
 * availability with Look as its eyes, then checks the K: directory, the split of the program text,
 * the button image and the screen mode. CheckWindowImages puts the window's pictures through the
 * same image check. Findings go to the WarningList as a line, a code and a function that makes the
 * message.
 */
#include "tools/qlcheck/report/EntryChecks.h"

#include <map>
#include <utility>

#include "tools/qlcheck/report/PathReasons.h"
#include "tools/qlcheck/text/Wording.h"
#include "ui/EntryAvailability.h"

namespace ql {

namespace {

constexpr char16_t kBlank = u' ';

// Looks at the letter and the colon alone, so "K:" and "k:logo.bmp" count as well as
// "K:\logo.bmp".
bool OnDriveK(std::u16string_view path) {
    return path.size() >= 2 && (path[0] == u'K' || path[0] == u'k') && path[1] == u':';
}

// Gives at most one warning for an image, from the first test that applies; an empty path means no
// image and passes. The text in what begins the message, so it has to read as the start of a
// sentence.
void CheckImage(std::u16string_view path, std::uint64_t line, const std::string& what, CheckFileSystem& files,
                WarningList& warnings) {
    if (path.empty()) return;
    // Comes before any look at the disk: what K: stands for during the check says nothing about
    // start-up.
    if (OnDriveK(path)) {
        warnings.Add(line, "image-on-k", [&] {
            return what + " " + Quote(path) + " lies on K:, but images are loaded at start-up, when K: still "
                   "stands for the directory of the last entry launched (or nothing); name its real place";
        });
        return;
    }
    const PathKind kind = files.Kind(path);
    // Whether reading is allowed is asked for regular files alone; for other kinds the reason, if
    // there is one, comes from the kind itself. Null means that nothing stands in the way.
    const char* unread = kind == PathKind::File && !files.MayRead(path) ? kMayNotBeRead : WhyNotLookedAt(kind);
    if (kind == PathKind::Missing) {
        warnings.Add(line, "image-missing", [&] {
            return what + " " + Quote(path) + " does not exist (a relative path counts from the directory the "
                   "launcher is started in)";
        });
    } else if (unread != nullptr) {
        warnings.Add(line, "image-unreadable",
                     [&] { return what + " " + Quote(path) + " cannot be read: " + unread + ", so nothing is shown"; });
    } else if (kind == PathKind::Special) {
        warnings.Add(line, "image-not-file", [&] {
            return what + " " + Quote(path) + " is no regular file (a FIFO, device or socket), so nothing is shown";
        });
    } else if (kind == PathKind::Directory || (kind == PathKind::File && files.ReadStart(path, 2) != "BM")) {
        // Content is read from regular files alone, and just two bytes of it; a directory gets the
        // same warning without a read.
        warnings.Add(line, "image-not-bitmap", [&] {
            return what + " " + Quote(path) + " is not a Windows bitmap (.bmp file starting with \"BM\"), so "
                   "nothing is shown";
        });
    }
}

void CheckMapDirectory(const TakenValue& directory, CheckFileSystem& files, WarningList& warnings) {
    if (!directory.taken()) return;
    const std::u16string_view path = directory.value;
    const PathKind kind = files.Kind(path);
    // Asked first, so that a directory which could not be looked at is not reported as missing. A
    // path that is a directory passes both tests in silence.
    if (const char* why = WhyNotLookedAt(kind)) {
        warnings.Add(directory.line, "k-directory-unreadable", [&] {
            return "the K: directory " + Quote(path) + " cannot be looked at: " + why + ", so K: may not reach it";
        });
    } else if (kind == PathKind::Missing || kind == PathKind::File || kind == PathKind::Special) {
        warnings.Add(directory.line, "k-directory-missing", [&] {
            const char* what = kind == PathKind::File      ? " is a file"
                               : kind == PathKind::Special ? " is no directory"
                                                           : " does not exist";
            return "the K: directory " + Quote(path) + what + ", so K: cannot be mapped to it";
        });
    }
}

// SplitProgramArgs cut the -e text at the first blank behind its first backslash. When a
// longer piece of the text names an existing file, the blank was part of a directory or file
// name, and the launcher starts the wrong program with the wrong arguments.
void CheckSplit(const LaunchEntry& entry, const TakenValue& program, CheckFileSystem& files, WarningList& warnings) {
    // whole is the program text as the menu gives it, and the length of entry.programPath marks
    // where it was cut. If that reaches the end of the text, nothing was cut off and there is
    // nothing to test.
    const std::u16string_view whole = program.value;
    const std::size_t splitAt = entry.programPath.length();
    if (!program.taken() || splitAt >= whole.size()) return;
    for (std::size_t end = splitAt + 1; end <= whole.size(); ++end) {
        // A piece ends before a blank or at the end of the text, and a row of blanks ends just
        // one. For "C:\My App\a.exe -x", cut after "C:\My", the pieces tried are "C:\My App\a.exe"
        // and then the whole text.
        const bool pieceEnds = end == whole.size() || (whole[end] == kBlank && whole[end - 1] != kBlank);
        if (!pieceEnds) continue;
        LaunchEntry longer;
        longer.programPath.assign(whole.substr(0, end));
        longer.mapDirectory = entry.mapDirectory;
        // The longer piece gets the entry's own K: directory, so it is looked for in the same
        // place as the real program path. The shortest piece that is a file is reported, and the
        // search ends there.
        if (files.Kind(AvailabilityTestPath(longer)) != PathKind::File) continue;
        warnings.Add(program.line, "split-path", [&] {
            return "the program text " + Quote(whole) + " is cut at the first blank behind its first backslash: the "
                   "launcher takes " + Quote(entry.programPath.view()) + " as the program and " +
                   Quote(entry.programArgs.view()) + " as its arguments, but " + Quote(longer.programPath.view()) +
                   " exists; a path with blanks needs its short (8.3) name";
        });
        return;
    }
}

// What qlcheck can tell of a path, in the terms of the availability rule.
PathAnswer Look(CheckFileSystem& files, std::u16string_view path) {
    switch (files.Kind(path)) {
        case PathKind::NotCheckable: return PathAnswer::Unknown;
        case PathKind::Missing:
        case PathKind::NoAccess:
        case PathKind::LinkLoop:
        case PathKind::Unreachable: return PathAnswer::Missing;  // the launcher would not find it either
        // Directories and special files count as existing, just as regular files do, and so would
        // any kind added to PathKind without a case here.
        default: return PathAnswer::Exists;
    }
}

}  // namespace

EntryChecks CheckEntries(const LaunchEntries& entries, const ReadFacts& facts, CheckFileSystem& files,
                         SystemProbe* probe, WarningList& warnings) {
    EntryChecks checks;
    // The display's answers by width and height, so that entries with the same mode cause one
    // test. An empty answer is kept too and not asked for again.
    std::map<std::pair<std::int32_t, std::int32_t>, std::optional<ModeTest>> modeTests;
    for (int i = 0; i < kEntryCount; ++i) {
        // Entries, facts and checks run in parallel: index i means the same entry in all three.
        const LaunchEntry& entry = entries[static_cast<std::size_t>(i)];
        const EntryFacts& fact = facts.entries[static_cast<std::size_t>(i)];
        EntryCheck& check = checks[static_cast<std::size_t>(i)];
        check.testPath = AvailabilityTestPath(entry);
        check.prerequisite = PrerequisiteFile(i);
        check.availability =
            DecideAvailability(i, entry, [&](std::u16string_view path) { return Look(files, path); });

        CheckMapDirectory(fact.mapDirectory, files, warnings);
        CheckSplit(entry, fact.program, files, warnings);
        CheckImage(entry.imagePath.view(), fact.image.line, "the button image of " + EntryName(i), files, warnings);

        // Leaves the rest of the round to the mode test. A check that has to run without a probe,
        // or for an entry with no program, belongs above this line.
        if (!probe || entry.programPath.empty()) continue;
        const auto mode = std::make_pair(entry.displayWidth, entry.displayHeight);
        const auto known = modeTests.find(mode);
        // The assignment stores a new answer in the map and yields it at once. A refused mode is
        // still warned about for each entry that uses it.
        check.modeTest = known != modeTests.end() ? known->second
                                                  : (modeTests[mode] = probe->TestScreenMode(mode.first, mode.second));
        if (check.modeTest && !check.modeTest->accepted) {
            // Points to the line that set the mode or, when modeLine is 0, to the line of the
            // entry's block.
            warnings.Add(fact.modeLine != 0 ? fact.modeLine : fact.blockLine, "mode-refused", [&] {
                return "the display refuses " + std::to_string(mode.first) + "x" + std::to_string(mode.second) +
                       " for " + EntryName(i) + " (result " + std::to_string(check.modeTest->result) +
                       "): its program would run in the mode the screen has";
            });
        }
    }
    return checks;
}

// Both are lists, and each image in them is checked and warned about at its own line.
void CheckWindowImages(const ReadFacts& facts, CheckFileSystem& files, WarningList& warnings) {
    for (const TakenValue& image : facts.closeImages) CheckImage(image.value, image.line, "the Close image", files, warnings);
    for (const TakenValue& image : facts.bannerImages) CheckImage(image.value, image.line, "the banner image", files, warnings);
}

}  // namespace ql
