#pragma once
// qlcheck.exe loads each picture through the launcher's own picture loading.

#include "tools/qlcheck/seams/PictureDecoder.h"

namespace ql::win32 {

class Win32PictureDecoder final : public PictureDecoder {
public:
    bool Decodes(std::u16string_view path) override;
};

}  // namespace ql::win32
