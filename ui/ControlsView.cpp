/*
 * Passes the reader's texts and pictures on to the window's controls: the caption and Close texts
 * go straight to their control, while pictures and entry titles go through helpers that are handed
 * the same window.
 */
#include "ui/ControlsView.h"

#include "res/Resource.h"
#include "ui/EntryImages.h"
#include "ui/EntryTitle.h"

namespace ql {

void ControlsView::SetCaptionText(std::u16string_view text) { window_.SetControlText(IDC_CAPTION_STATIC, text); }

void ControlsView::SetCloseText(std::u16string_view text) { window_.SetControlText(IDC_CLOSE_BUTTON, text); }

void ControlsView::ShowCloseImage(std::u16string_view path) { LoadCloseImage(path, window_); }

void ControlsView::ShowBannerImage(std::u16string_view path) { LoadBannerImage(path, window_); }

void ControlsView::SetEntryTitle(std::int32_t entryIndex, std::u16string_view title) {
    ShowEntryTitle(entryIndex, title, window_);
}

}  // namespace ql
