/*
 * Checks, once the menu is read, what its entries and pictures point to, and both records the
 * findings and adds a warning for what it finds wrong. CheckEntries visits the entries in order
 * and for each decides availability, then looks at the K: directory, the cut of the program text,
 * the button image and last the screen mode. Button, Close and banner images share one path:
 * CheckImage asks what lies at the path, ReadHeader reads as much of the file as its format needs,
 * and JudgePicture decides whether it can be shown. Files, display and decoder are reached through
 * CheckSeams, where the last two may be null.
 */
#include "tools/qlcheck/warnings/EntryChecks.h"

#include <map>
#include <new>
#include <utility>

#include "tools/qlcheck/warnings/PathReasons.h"
#include "tools/qlcheck/wording/ShownFormats.h"
#include "tools/qlcheck/wording/Wording.h"
#include "ui/EntryAvailability.h"

namespace ql {

namespace {

// The one character CheckSplit takes as the end of a piece; a tab, for instance, ends none.
constexpr char16_t kBlank = u' ';

// Looks at the text alone, in either case: K:\a.bmp and k:a.bmp both match. The length test comes
// first so that path[1] is not read on a shorter path.
bool OnDriveK(std::u16string_view path) {
    return path.size() >= 2 && (path[0] == u'K' || path[0] == u'k') && path[1] == u':';
}

bool DecodedByGdiPlus(PictureKind format) { return DecoderOf(format) == DecodedBy::GdiPlus; }

std::string PixelCount(std::uint64_t pixels) { return std::to_string(pixels) + " pixels"; }

// The header of a whole file that GDI+ decodes, in which a GIF's first frame must end.
PictureHeader WholeFileHeader(std::string_view whole) {
    PictureHeader header = ReadPictureHeader(whole);
    // An end of 0 counts as not found. That is damage only because the whole file was read; in a
    // mere start of the file the frame could go on behind the piece.
    if (header.problem == PictureProblem::None && header.format == PictureKind::Gif && header.gifFirstFrameEnd == 0) {
        header.problem = PictureProblem::DamagedHeader;
        header.damage = "the file ends inside its first frame";
    }
    return header;
}

// Both sides are widened before they are multiplied: 70000 x 70000 is 4900000000, which does not
// fit in 32 bits.
std::uint64_t PixelsOf(PixelSize size) {
    return static_cast<std::uint64_t>(size.width) * static_cast<std::uint64_t>(size.height);
}

std::string PixelSides(PixelSize size) {
    return std::to_string(size.width) + " x " + std::to_string(size.height) + " pixels";
}

// The header read as the launcher reads it: a file that GDI+ decodes whole, as the launcher
// reads it (up to its limit on file size: a JPEG's frame header may stand behind much metadata, a
// GIF's first frame end anywhere), any other file by its start.
PictureHeader ReadHeader(std::u16string_view path, CheckFileSystem& files, bool& tooLargeFile) {
    // The first read serves to learn the format, which decides whether more of the file is needed.
    const std::string start = files.ReadStart(path, kPictureHeadBytes);
    PictureHeader header = ReadPictureHeader(start);
    tooLargeFile = false;
    if (!DecodedByGdiPlus(header.format)) return header;
    // Fewer bytes than asked for means that the file ended, so this start is the whole file and no
    // second read is made. A file of exactly kPictureHeadBytes cannot be told from a longer one
    // here and goes on to the read below.
    if (start.size() < kPictureHeadBytes) return WholeFileHeader(start);
    // As the launcher, a file over the limit is known by its size, never read.
    const std::optional<std::uint64_t> fileBytes = files.FileBytes(path);
    // When the size cannot be had this stays false, and the length of the read below decides.
    tooLargeFile = fileBytes && *fileBytes > kMaxPictureFileBytes;
    if (tooLargeFile) return header;
    // Asking for one byte over the limit tells a file that just fits from a larger one: at the
    // limit the read gives kMaxPictureFileBytes and passes, beyond it one byte more. It also
    // bounds the memory used when the size was unknown or the file has grown since.
    const std::string whole = files.ReadStart(path, kMaxPictureFileBytes + 1);
    tooLargeFile = whole.size() > kMaxPictureFileBytes;
    if (tooLargeFile) return header;
    return WholeFileHeader(whole);
}

// Warns about a picture that is found but cannot be shown; the launcher's loader, where there
// is one, has the last word on a file whose header is sound.
void JudgePicture(PictureCheck& check, const PictureHeader& header, bool tooLargeFile, const std::string& what,
                  PictureDecoder* decoder, WarningList& warnings) {
    check.warned = true;  // until the picture passes every test
    const std::string named = what + " " + Quote(check.path);
    const std::string format(PictureKindName(header.format));
    // The format is tested first because the later messages name it and take it for one that the
    // launcher shows.
    if (!LauncherShowsFormat(header.format)) {
        warnings.Add(check.line, "image-not-bitmap", [&] {
            const std::string is = header.format == PictureKind::Unknown ? " is in no picture format the launcher knows"
                                                                         : " is a picture in the " + format + " format";
            return named + is + ", and the launcher shows only " + kShownPictureFormats.c_str() +
                   ", so nothing is shown";
        });
        return;
    }
    // The launcher does not read a file over its limit at all, whatever its start holds.
    const bool decodedFormat = DecodedByGdiPlus(header.format);
    // This must come before the damage test. For a file over the limit the header was read from
    // its start alone, so a problem it reports may come only from the cut.
    if (decodedFormat && tooLargeFile) {
        warnings.Add(check.line, "image-too-large", [&] {
            return named + " is larger than the " + std::to_string(kMaxPictureFileBytes / (1024 * 1024)) +
                   " MB the launcher reads for a picture, so nothing is shown";
        });
        return;
    }
    if (header.problem == PictureProblem::DamagedHeader) {
        warnings.Add(check.line, "image-unreadable", [&] {
            return named + " cannot be read as a " + format + " picture (" + std::string(header.damage) +
                   "), so nothing is shown";
        });
        return;
    }
    // The pixel limit applies just to formats that GDI+ decodes; with another format this problem
    // does not stop the picture, which goes on to the decoder.
    if (decodedFormat && header.problem == PictureProblem::TooManyPixels) {
        warnings.Add(check.line, "image-too-large", [&] {
            // A GIF's screen may be small and its first frame the bomb.
            const bool screenTooLarge = header.size && PixelsOf(*header.size) > kMaxPicturePixels;
            const std::optional<PixelRect>& frame = header.gifFirstFrame;
            // Names the size that broke the limit. If the declared size keeps within it, the first
            // frame must be the cause and is named; otherwise the declared size is, and without
            // any size the message gives no numbers.
            const std::string declared =
                frame && !screenTooLarge
                    ? " is a GIF whose first frame declares " + PixelSides(PixelSize{frame->width, frame->height})
                : header.size ? " declares " + PixelSides(*header.size)
                              : " declares more pixels than a picture may have";
            return named + declared + ", more than the " + PixelCount(kMaxPicturePixels) +
                   " the launcher decodes, so nothing is shown";
        });
        return;
    }
    // Without a decoder the picture passes on its header alone, and decoding stays NotTried, so a
    // reader of the record can tell this from a picture that was really decoded.
    check.warned = false;
    if (decoder == nullptr) return;
    check.decoding = decoder->Decodes(check.path) ? PictureCheck::Decoding::Decoded : PictureCheck::Decoding::Failed;
    if (check.decoding == PictureCheck::Decoding::Failed) {
        check.warned = true;
        warnings.Add(check.line, "image-unreadable", [&] {
            return named + " has a sound " + format +
                   " header, but the launcher's loading could not decode it, so nothing is shown";
        });
    }
}

// Gives none just for an empty path, which means that no picture is named. Otherwise the record
// comes back even when the file could not be read; format, size and orientation then keep their
// defaults, so look at readable before using them.
std::optional<PictureCheck> CheckImage(std::u16string_view path, std::uint64_t line, const std::string& what,
                                       const CheckSeams& seams, WarningList& warnings) {
    if (path.empty()) return std::nullopt;
    PictureCheck check;
    check.line = line;
    check.path = std::u16string(path);
    check.warned = true;  // every way but a readable file ends in a warning
    // Returns before the file system is asked: whatever K: stands for while qlcheck runs says
    // nothing about what the launcher will find there at start-up.
    if (OnDriveK(path)) {
        warnings.Add(line, "image-on-k", [&] {
            return what + " " + Quote(path) +
                   " lies on K:, but images are loaded at start-up, when K: still "
                   "stands for the directory of the last entry launched (or nothing); name its real place";
        });
        return check;
    }
    const PathKind kind = seams.files.Kind(path);
    // Read permission is asked for a regular file only. For Missing, Special and Directory the
    // reason is null, which lets the branches below give those kinds their own warnings.
    const char* unread = kind == PathKind::File && !seams.files.MayRead(path) ? kMayNotBeRead : WhyNotLookedAt(kind);
    if (kind == PathKind::Missing) {
        warnings.Add(line, "image-missing", [&] {
            return what + " " + Quote(path) +
                   " does not exist (a relative path counts from the directory the "
                   "launcher is started in)";
        });
    } else if (unread != nullptr) {
        warnings.Add(line, "image-unreadable",
                     [&] { return what + " " + Quote(path) + " cannot be read: " + unread + ", so nothing is shown"; });
    } else if (kind == PathKind::Special) {
        warnings.Add(line, "image-not-file", [&] {
            return what + " " + Quote(path) + " is no regular file (a FIFO, device or socket), so nothing is shown";
        });
    } else if (kind == PathKind::Directory) {
        warnings.Add(line, "image-not-bitmap", [&] {
            return what + " " + Quote(path) + " is a directory, and the launcher shows only " +
                   kShownPictureFormats.c_str() + " files, so nothing is shown";
        });
    } else if (kind == PathKind::File) {
        bool tooLargeFile = false;
        PictureHeader header;
        try {
            header = ReadHeader(path, seams.files, tooLargeFile);
        } catch (const std::bad_alloc&) {
            // The file's bytes are let go again; the other pictures and the report go on.
            warnings.Add(line, "image-unreadable", [&] {
                return what + " " + Quote(path) + " could not be checked: qlcheck ran out of memory reading it";
            });
            return check;
        }
        // Set only after the header was read, so a check that ran out of memory above leaves it
        // false.
        check.readable = true;
        check.format = header.format;
        check.orientation = header.orientation;
        // The record holds the turned size, while JudgePicture gets the header as it is. A 4000 x
        // 3000 picture with a quarter-turn orientation is recorded as 3000 x 4000, but a warning
        // about its size names 4000 x 3000, as the file declares it.
        if (header.size) check.size = UprightSize(*header.size, header.orientation);
        JudgePicture(check, header, tooLargeFile, what, seams.pictures, warnings);
    }
    return check;
}

// Does nothing when the reader took no -directory value. A directory that exists, or a path of a
// kind that qlcheck cannot check, passes without a warning.
void CheckMapDirectory(const TakenValue& directory, CheckFileSystem& files, WarningList& warnings) {
    if (!directory.taken()) return;
    const std::u16string_view path = directory.value;
    const PathKind kind = files.Kind(path);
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
    const std::u16string_view whole = program.value;
    const std::size_t splitAt = entry.programPath.length();
    // A program path as long as the whole text means that nothing was cut off.
    if (!program.taken() || splitAt >= whole.size()) return;
    // Tries ever longer pieces, each ending before a blank or at the end of the text. With "C:\My
    // Tools\run.exe /s" cut to "C:\My" (5 characters), the first piece tried ends at 19, "C:\My
    // Tools\run.exe", and the next is the whole text at 22.
    for (std::size_t end = splitAt + 1; end <= whole.size(); ++end) {
        // The end of the text is tested first, as whole[end] does not exist there. The look at the
        // character before keeps a run of blanks from giving a piece for each blank.
        const bool pieceEnds = end == whole.size() || (whole[end] == kBlank && whole[end - 1] != kBlank);
        if (!pieceEnds) continue;
        LaunchEntry longer;
        longer.programPath.assign(whole.substr(0, end));
        // The piece needs the entry's own K: directory, so that AvailabilityTestPath translates a
        // path on K: as it does for the entry itself.
        longer.mapDirectory = entry.mapDirectory;
        // Only a regular file counts; a directory of that name does not show that the cut was
        // wrong.
        if (files.Kind(AvailabilityTestPath(longer)) != PathKind::File) continue;
        warnings.Add(program.line, "split-path", [&] {
            return "the program text " + Quote(whole) +
                   " is cut at the first blank behind its first backslash: the "
                   "launcher takes " +
                   Quote(entry.programPath.view()) + " as the program and " + Quote(entry.programArgs.view()) +
                   " as its arguments, but " + Quote(longer.programPath.view()) +
                   " exists; a path with blanks needs its short (8.3) name";
        });
        // The shortest longer piece that exists is reported, and an entry gets one such warning at
        // most.
        return;
    }
}

// What qlcheck can tell of a path, in the terms of the availability rule.
PathAnswer Look(CheckFileSystem& files, std::u16string_view path) {
    // A directory, a special file or a file that may not be read still counts as existing, since
    // no more than the kind is asked.
    switch (files.Kind(path)) {
        case PathKind::NotCheckable: return PathAnswer::Unknown;
        case PathKind::Missing:
        case PathKind::NoAccess:
        case PathKind::LinkLoop:
        case PathKind::Unreachable: return PathAnswer::Missing;  // the launcher would not find it either
        default: return PathAnswer::Exists;
    }
}

}  // namespace

EntryChecks CheckEntries(const LaunchEntries& entries, const ReadFacts& facts, const CheckSeams& seams,
                         WarningList& warnings) {
    CheckFileSystem& files = seams.files;
    SystemProbe* const probe = seams.probe;
    EntryChecks checks;
    // Answers by width and height, so that entries with the same mode ask the display once. An
    // empty answer is kept too and not asked for again.
    std::map<std::pair<std::int32_t, std::int32_t>, std::optional<ModeTest>> modeTests;
    for (int i = 0; i < kEntryCount; ++i) {
        const LaunchEntry& entry = entries[static_cast<std::size_t>(i)];
        const EntryFacts& fact = facts.entries[static_cast<std::size_t>(i)];
        EntryCheck& check = checks[static_cast<std::size_t>(i)];
        check.testPath = AvailabilityTestPath(entry);
        check.prerequisite = PrerequisiteFile(i);
        check.availability = DecideAvailability(i, entry, [&](std::u16string_view path) { return Look(files, path); });

        CheckMapDirectory(fact.mapDirectory, files, warnings);
        CheckSplit(entry, fact.program, files, warnings);
        check.picture =
            CheckImage(entry.imagePath.view(), fact.image.line, "the button image of " + EntryName(i), seams, warnings);

        // This has to stay behind the checks above, which are also made for an entry without a
        // program or when there is no probe.
        if (!probe || entry.programPath.empty()) continue;
        const auto mode = std::make_pair(entry.displayWidth, entry.displayHeight);
        const auto known = modeTests.find(mode);
        check.modeTest = known != modeTests.end() ? known->second
                                                  : (modeTests[mode] = probe->TestScreenMode(mode.first, mode.second));
        // An empty answer means that the display could not be asked, which is no refusal, so it
        // gives no warning.
        if (check.modeTest && !check.modeTest->accepted) {
            // When no line is known for the mode (0), the warning goes to the line of the entry's
            // block instead.
            warnings.Add(fact.modeLine != 0 ? fact.modeLine : fact.blockLine, "mode-refused", [&] {
                return "the display refuses " + ModeName(mode.first, mode.second) + " for " + EntryName(i) +
                       " (result " + std::to_string(check.modeTest->result) +
                       "): its program would run in the mode the screen has";
            });
        }
    }
    return checks;
}

// Checks each picture that the reader passed on, so an earlier one that was replaced later still
// gets its warning, but returns only the result for the final value.
WindowPictures CheckWindowImages(const ReadFacts& facts, const CheckSeams& seams, WarningList& warnings) {
    WindowPictures pictures;
    for (const TakenValue& image : facts.closeImages) {
        std::optional<PictureCheck> check = CheckImage(image.value, image.line, "the Close image", seams, warnings);
        // Matched by path: with a.bmp and then b.bmp, where b.bmp is final, both are checked and
        // b.bmp is kept. If the final path occurs twice, the later check replaces the earlier one.
        if (image.value == facts.closeImage.value) pictures.close = std::move(check);
    }
    for (const TakenValue& image : facts.bannerImages) {
        std::optional<PictureCheck> check = CheckImage(image.value, image.line, "the banner image", seams, warnings);
        if (image.value == facts.bannerImage.value) pictures.banner = std::move(check);
    }
    return pictures;
}

}  // namespace ql
