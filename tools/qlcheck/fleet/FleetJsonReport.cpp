/*
 * Writes one JSON object piece by piece, so the menus' reports need not be kept until the end. The
 * first checked menu opens the object and its "reports" array, later ones add to it, and Finish
 * closes the array and appends the summary and groups. The count of reports decides between
 * opening, comma and closing, so the output is complete JSON only once Finish has run.
 * ViewForNextMenu has to be called before each Menu that brings a result, since that report is
 * made from its view.
 */
#include "tools/qlcheck/fleet/FleetJsonReport.h"

#include <optional>
#include <utility>

#include "tools/qlcheck/report/JsonWriter.h"
#include "tools/qlcheck/report/JsonReport.h"
#include "tools/qlcheck/wording/Utf8.h"

namespace ql {

namespace {

// Index 0 is a real position, so the lack of one is written as null and not as a number.
void IndexOrNull(JsonWriter& json, std::size_t index) {
    if (index == kNoIndex) {
        json.Null();
    } else {
        json.UnsignedNumber(index);
    }
}

// The report argument is the position in "reports", which differs from the record's own index as
// soon as a menu was not checked. "report" and "group" are in every record, null if need be; the
// members behind an if are left out instead.
void WriteRecord(JsonWriter& json, const MenuSummary& menu, std::size_t report) {
    json.BeginObject().Key("menu").String(menu.menu).Key("status").AsciiString(MenuStatusCode(menu.status));
    json.Key("exitCode").Number(menu.exitCode).Key("report");
    IndexOrNull(json, report);
    if (menu.notOpened) json.Key("notOpened").AsciiString(menu.notOpened);
    if (!menu.problem.empty()) json.Key("problem").String(FromUtf8(menu.problem));
    if (menu.sameAs != kNoIndex) json.Key("sameAs").UnsignedNumber(menu.sameAs);
    // Entries and warnings are written only together with an encoding, so a reader can take the
    // presence of one for the presence of all.
    if (menu.encoding) {
        json.Key("encoding").AsciiString(menu.encoding);
        json.Key("entries").BeginObject().Key("shown").Number(menu.entriesShown);
        json.Key("available").Number(menu.entriesAvailable).Key("notChecked").Number(menu.entriesNotChecked);
        json.EndObject();
        json.Key("warnings").BeginObject();
        for (const WarningCount& kind : menu.warnings) json.Key(kind.code).UnsignedNumber(kind.count);
        json.EndObject().Key("warningTotal").UnsignedNumber(menu.warningTotal);
    }
    json.Key("group");
    IndexOrNull(json, menu.group);
    json.EndObject();
}

// Null says there is no value, which keeps it apart from an empty string.
void OptionalString(JsonWriter& json, const std::optional<std::u16string>& value) {
    if (value) {
        json.String(*value);
    } else {
        json.Null();
    }
}

void WriteGroup(JsonWriter& json, const FleetGroup& group) {
    json.BeginObject().Key("menus").BeginArray();
    for (const std::size_t member : group.members) json.UnsignedNumber(member);
    json.EndArray().Key("differences").BeginArray();
    for (const LookDifference& d : group.differences) {
        json.BeginObject().Key("entry").Number(d.entry).Key("field").AsciiString(LookFieldName(d.field));
        json.Key("usual");
        OptionalString(json, d.usual);
        json.Key("here");
        OptionalString(json, d.here);
        json.EndObject();
    }
    json.EndArray().EndObject();
}

class FleetJsonReport final : public FleetWriter {
public:
    explicit FleetJsonReport(ReportSink write) : write_(std::move(write)) {}

    LauncherView* ViewForNextMenu() override {
        // Replaces the view, so no call of an earlier menu gets into this one's report. The
        // pointer returned is good until Menu resets the view.
        view_.emplace(kJsonViewCallLimit);
        return &*view_;
    }

    bool Menu(std::size_t, const MenuSummary&, const CheckResult* result) override {
        // A menu without a result has no report; it appears only as a record in the summary that
        // Finish writes.
        if (result == nullptr) return true;
        std::string text = WriteJsonReport(*result, *view_);
        text.pop_back();  // its line end: a comma comes first
        view_.reset();
        // The first report gets the opening, each later one a comma. A failed write skips the next
        // one and returns false.
        return write_(reports_++ == 0 ? "{\"reports\":[\n" : ",\n") && write_(text);
    }

    bool Finish(const FleetSummary& fleet) override {
        JsonWriter json;
        json.BeginObject().Key("summary").BeginArray();
        std::size_t report = 0;
        // The counter moves only for checked menus, in step with the reports already written:
        // checked, duplicate, checked gives 0, null, 1. This holds as long as WasChecked is true
        // for exactly the records whose Menu call had a result.
        for (const MenuSummary& menu : fleet.menus) WriteRecord(json, menu, WasChecked(menu) ? report++ : kNoIndex);
        json.EndArray().Key("groups").BeginArray();
        for (const FleetGroup& group : fleet.groups) WriteGroup(json, group);
        json.EndArray();
        json.Key("leftOut").UnsignedNumber(fleet.leftOut);
        json.Key("pathsChecked").AsciiString(fleet.pathsCheckedHere ? "here" : "not here");
        json.Key("exitCode").Number(fleet.exitCode);
        json.EndObject();
        // This object's members go into the one the reports opened: its opening brace is dropped.
        const std::string_view members = std::string_view(json.text()).substr(1);
        // Without any report nothing has been opened yet, so the opening and the empty array are
        // written here together.
        return write_(reports_ == 0 ? "{\"reports\":[],\n" : "\n],\n") && write_(members) && write_("\n");
    }

private:
    ReportSink write_;
    std::optional<RecordingView> view_;
    std::size_t reports_ = 0;
};

}  // namespace

std::unique_ptr<FleetWriter> MakeFleetJsonReport(ReportSink write) {
    return std::make_unique<FleetJsonReport>(std::move(write));
}

}  // namespace ql
