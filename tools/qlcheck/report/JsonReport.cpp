/*
 * Builds the report as one JSON object through a single JsonWriter that the helpers append to, so
 * the order of the calls is the order of the members. WriteLoadReport puts in the load's outcome
 * first; encoding, pictures and warnings follow. Encoding appears only for an opened file and
 * pictures only when there is one, while warnings is written even when empty.
 */
#include "tools/qlcheck/report/JsonReport.h"

#include <algorithm>

#include "tools/qlcheck/NotOpened.h"
#include "tools/qlcheck/report/JsonWriter.h"
#include "tools/qlcheck/report/LoadReport.h"
#include "tools/qlcheck/wording/EncodingName.h"
#include "tools/qlcheck/wording/Utf8.h"
#include "tools/qlcheck/wording/Wording.h"

namespace ql {

namespace {

void WritePicture(JsonWriter& json, const std::string& control, const PictureCheck& picture) {
    json.BeginObject().Key("control").AsciiString(control).Key("line").Number(picture.line);
    json.Key("path").String(picture.path);
    json.Key("format");
    // An unreadable picture keeps its format member, as null, whereas an unknown size or an
    // upright orientation leaves its members out.
    if (picture.readable) {
        json.AsciiString(PictureKindName(picture.format));
    } else {
        json.Null();
    }
    if (picture.size) json.Key("width").Number(picture.size->width).Key("height").Number(picture.size->height);
    if (picture.orientation != kUpright) json.Key("orientation").Number(picture.orientation);
    static constexpr const char* kDecoding[] = {"not tried", "decoded", "failed"};
    // The enumerator's value indexes the table, so the words must stay in the order of the
    // enumerators and grow with them; a value past the third would read outside the array.
    json.Key("decoding").AsciiString(kDecoding[static_cast<int>(picture.decoding)]);
    json.Key("shown").Bool(!picture.warned).EndObject();
}

// Every picture the window shows at the end of the reading, with what qlcheck found of it; no
// member when the menu names none.
void WritePictures(JsonWriter& json, const CheckResult& result) {
    // Settled before the key is written, because the writer cannot take a key back.
    const bool any = result.windowPictures.close || result.windowPictures.banner ||
                     std::any_of(result.checks.begin(), result.checks.end(),
                                 [](const EntryCheck& check) { return check.picture.has_value(); });
    if (!any) return;
    json.Key("pictures").BeginArray();
    if (result.windowPictures.close) WritePicture(json, "close", *result.windowPictures.close);
    if (result.windowPictures.banner) WritePicture(json, "banner", *result.windowPictures.banner);
    for (int i = 0; i < kEntryCount; ++i) {
        const std::optional<PictureCheck>& picture = result.checks[static_cast<std::size_t>(i)].picture;
        if (picture) WritePicture(json, EntryName(i), *picture);
    }
    json.EndArray();
}

}  // namespace

std::string WriteJsonReport(const CheckResult& result, const RecordingView& view) {
    JsonWriter json;
    json.BeginObject();
    WriteLoadReport(json, NotOpenedCode(result.notOpened), result.menuPath, result.config, result.entries, view);
    if (result.opened) {
        const EncodingDecision& encoding = result.facts.encoding;
        json.Key("encoding").BeginObject().Key("name").AsciiString(EncodingCode(encoding));
        json.Key("mark").Bool(encoding.mark);
        if (encoding.form == TextForm::CodePage) json.Key("codePage").Number(std::int64_t{encoding.codePage});
        json.EndObject();
    }
    WritePictures(json, result);
    json.Key("warnings").BeginArray();
    // Messages are UTF-8 while String takes UTF-16, so each is converted here and back again by
    // the writer.
    const auto warning = [&](std::uint64_t line, const char* code, const std::string& message) {
        json.BeginObject().Key("line").UnsignedNumber(line).Key("code").AsciiString(code);
        json.Key("message").String(FromUtf8(message)).EndObject();
    };
    for (const Warning& w : result.warnings.kept()) warning(w.line, w.code, w.message);
    if (result.warnings.dropped() != 0) {
        warning(0, "more-warnings", std::to_string(result.warnings.dropped()) + " more warnings are not listed");
    }
    json.EndArray();
    json.EndObject();
    return json.text() + "\n";
}

}  // namespace ql
