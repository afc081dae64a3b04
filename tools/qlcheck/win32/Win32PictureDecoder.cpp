#include "tools/qlcheck/win32/Win32PictureDecoder.h"

#include "win32/framework/Handle.h"
#include "win32/pictures/PictureFiles.h"
#include "win32/platform/WideText.h"

namespace ql::win32 {

bool Win32PictureDecoder::Decodes(std::u16string_view path) {
    // The launcher's whole way, decoding included; the smallest bitmap is enough to know.
    return static_cast<bool>(CBitmap(LoadPictureFile(WideCopy(path).c_str(), PixelSize{1, 1}, false, Rgb{})));
}

}  // namespace ql::win32
