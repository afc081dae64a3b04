#pragma once
// The preview's picture file, PNG or BMP, from GDI+'s own encoders: the library the launcher
// loads for its pictures, so qlcheck.exe carries no encoder of its own.

#include <string>

#include "tools/qlcheck/preview/PreviewRequest.h"
#include "tools/qlcheck/win32/PreviewDrawing.h"

namespace ql::win32 {

// The file's bytes; empty, with the reason for a person in error, when GDI+ cannot be loaded
// or cannot encode the picture.
std::string EncodePictureFile(const ScreenPixels& screen, PictureFormat format, std::string& error);

}  // namespace ql::win32
