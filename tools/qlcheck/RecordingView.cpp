/*
 * Turns each launcher view call into one list of records, with every override going through Record
 * so that the limit is applied in one place.
 */
#include "tools/qlcheck/RecordingView.h"

namespace ql {

void RecordingView::Record(std::string operation, std::u16string_view text, std::optional<std::int32_t> entryIndex) {
    // With a limit of 2, a third call leaves the list as it is and raises dropped_ to 1.
    if (calls_.size() >= limit_) {
        ++dropped_;
        return;
    }
    // The text is copied, because the caller's view need not outlive this call.
    calls_.push_back(ViewCall{std::move(operation), entryIndex, std::u16string(text)});
}

void RecordingView::SetCaptionText(std::u16string_view text) { Record("SetCaptionText", text); }
void RecordingView::SetCloseText(std::u16string_view text) { Record("SetCloseText", text); }
void RecordingView::ShowCloseImage(std::u16string_view path) { Record("ShowCloseImage", path); }
void RecordingView::ShowBannerImage(std::u16string_view path) { Record("ShowBannerImage", path); }
void RecordingView::SetEntryTitle(std::int32_t entryIndex, std::u16string_view title) {
    Record("SetEntryTitle", title, entryIndex);
}
void RecordingView::ReportMissingConfiguration(std::u16string_view configPath) {
    Record("ReportMissingConfiguration", configPath);
}

}  // namespace ql
