#pragma once
// A menu's PNG, JPEG and GIF pictures decoded on a thread of their own while the launcher window
// is being made, so that the window does not wait for GDI+ to load and decode them one after
// the other. Bitmaps are not touched: the image loader reads them as the window needs them.

#include <optional>
#include <string_view>

#include "win32/pictures/PictureDecoding.h"

namespace ql::win32 {

// Reads the menu the command tail names and starts decoding its PNG, JPEG and GIF pictures;
// does nothing when it names none. Called once, before the window is made.
void StartDecodingMenuPictures(std::u16string_view commandTail);

// What was decoded ahead for path, handed over once (waiting for the decoding to end); none
// when path was not decoded ahead.
std::optional<PictureDecoding> TakePictureDecodedAhead(const wchar_t* path);

}  // namespace ql::win32
