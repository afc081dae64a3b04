/*
 * Checks many menus in one run. RunFleet hands each name to Fleet::Name, which lists folders, and
 * Visit checks one file or records why it was not checked. Each record goes into the builder and
 * at once to the writer, so the report grows with the run; Finish then makes the summary and the
 * exit status. When the writer fails, the run stops with kQlcheckNotWritten.
 */
#include "tools/qlcheck/fleet/FleetRun.h"

#include <algorithm>
#include <map>
#include <optional>

#include "tools/qlcheck/report/CheckResult.h"

namespace ql {

namespace {

// The file system of a desk that is not the kiosk: no path a menu names is looked at, so each
// is reported as not checked here rather than missing.
class PathsNotHere final : public CheckFileSystem {
public:
    // An empty path names nothing on any machine, so it is missing here as well.
    PathKind Kind(std::u16string_view path) override {
        return path.empty() ? PathKind::Missing : PathKind::NotCheckable;
    }
    std::string ReadStart(std::u16string_view, std::size_t) override { return {}; }
};

class Fleet {
public:
    // Without checkHere the paths named inside the menus get the answers of notHere_, and there is
    // no probe. The menus themselves are still opened through the caller's system.
    Fleet(bool checkHere, QlcheckSystem& system, const CodePage& ansi, FleetWriter& writer)
        : checkHere_(checkHere),
          system_{system.open,
                  checkHere ? system.files : notHere_,
                  checkHere ? system.probe : nullptr,
                  system.colour,
                  system.preview,
                  system.codePages,
                  system.pictures,
                  system.folders},
          ansi_(ansi),
          writer_(writer) {}

    // False once the report could not be written.
    bool Name(const MenuName& name) {
        MenuFolders* const folders = system_.folders;
        // An exact name is a file even if a folder has that name. Without folder support every
        // name is visited as a file.
        if (name.exact || folders == nullptr || !folders->IsFolder(name.path)) return Visit(name.path, false);
        // The min keeps the unsigned subtraction from wrapping; at the limit the room is 0.
        const std::size_t room = kFleetRecordLimit - std::min(kFleetRecordLimit, builder_.size());
        FolderListing listing = folders->List(name.path, room);
        if (!listing.listed) {
            MenuSummary record = Record(name.path, MenuStatus::NotListed);
            record.exitCode = kQlcheckNotOpened;
            record.problem = std::move(listing.problem);
            return Add(std::move(record));
        }
        // No paths alone does not mean an empty folder: with no room left they are counted in more
        // instead.
        if (listing.paths.empty() && listing.more == 0) return Add(Record(name.path, MenuStatus::NoMenus));
        builder_.LeaveOut(listing.more);
        for (std::u16string& path : listing.paths) {
            if (!Visit(std::move(path), true)) return false;
        }
        return true;
    }

    int Finish() {
        FleetSummary fleet = std::move(builder_).Finish(checkHere_);
        const bool checked = std::any_of(fleet.menus.begin(), fleet.menus.end(), WasChecked) || fleet.leftOut != 0;
        // A run that met only empty folders, for example, must not end as a success. Menus left
        // out count as found.
        if (!checked) fleet.exitCode = kQlcheckNotOpened;  // no menu at all: nothing to pass
        if (!writer_.Finish(fleet)) return kQlcheckNotWritten;
        return fleet.exitCode;
    }

private:
    static MenuSummary Record(std::u16string path, MenuStatus status) {
        MenuSummary record;
        record.menu = std::move(path);
        record.status = status;
        return record;
    }

    // Past the limit a menu is only counted, and true is returned so that the run goes on and
    // counts the rest.
    bool Add(MenuSummary record) {
        if (builder_.size() >= kFleetRecordLimit) {
            builder_.LeaveOut(1);
            return true;
        }
        const std::size_t index = builder_.AddRecord(std::move(record));
        return writer_.Menu(index, builder_.menu(index), nullptr);
    }

    bool Visit(std::u16string path, bool inFolder) {
        if (builder_.size() >= kFleetRecordLimit) {
            builder_.LeaveOut(1);
            return true;
        }
        MenuFolders* const folders = system_.folders;
        // A folder inside a listed folder is recorded, not entered, so listing goes one level
        // deep. inFolder is true only when Name has already used folders, so the pointer is not
        // null here.
        if (inFolder && folders->IsFolder(path)) return Add(Record(std::move(path), MenuStatus::Folder));
        if (const std::optional<FileIdentity> identity = folders ? folders->Identity(path) : std::nullopt) {
            // The builder's size is the index the coming record will get, so it has to be read
            // before anything is added. If a.txt is record 0 and a second path leads to the same
            // file, emplace keeps the 0 and the second record gets sameAs 0. A file without an
            // identity is checked each time it is named.
            const auto [first, isNew] = seen_.emplace(*identity, builder_.size());
            if (!isNew) {
                MenuSummary record = Record(std::move(path), MenuStatus::Duplicate);
                record.sameAs = first->second;
                return Add(std::move(record));
            }
        }
        SilentView silent;
        LauncherView* const view = writer_.ViewForNextMenu();
        // The check has to come before the next line moves the path away. A writer that wants no
        // view returns null, and the silent one takes its place.
        const std::unique_ptr<CheckResult> result = CheckMenuFile(path, system_, view ? *view : silent, ansi_);
        const std::size_t index = builder_.AddChecked(std::move(path), *result, QlcheckExitCode(*result));
        return writer_.Menu(index, builder_.menu(index), result.get());
    }

    bool checkHere_;
    // system_ refers to this member when checkHere is false, so it is declared before system_ and
    // lives as long.
    PathsNotHere notHere_;
    QlcheckSystem system_;
    const CodePage& ansi_;
    FleetWriter& writer_;
    FleetBuilder builder_;
    std::map<FileIdentity, std::size_t> seen_;  // each file checked, with its record
};

}  // namespace

int RunFleet(const std::vector<MenuName>& names, bool checkHere, QlcheckSystem& system, const CodePage& ansi,
             FleetWriter& writer) {
    Fleet fleet(checkHere, system, ansi, writer);
    for (const MenuName& name : names) {
        if (!fleet.Name(name)) return kQlcheckNotWritten;
    }
    return fleet.Finish();
}

}  // namespace ql
