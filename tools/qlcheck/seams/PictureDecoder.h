#pragma once
// Whether the launcher's own picture loading can show a file: only qlcheck.exe has it (GDI+
// and the image loader); elsewhere pictures are judged by their headers alone.

#include <string_view>

namespace ql {

class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    // Loads the picture as the launcher does; false when nothing would be shown.
    virtual bool Decodes(std::u16string_view path) = 0;
};

}  // namespace ql
