#pragma once
// Pictures decoded by GDI+ on a thread of their own while the launcher window is being made,
// so that the window does not wait for GDI+ to load and decode them one after the other. Only
// the files GDI+ decodes (PictureDecoding.h) are decoded here: the image loader reads the
// others, as bitmaps, when the window shows them.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win32/framework/Handle.h"
#include "win32/pictures/PictureDecoding.h"

namespace ql::win32 {

class PicturesDecodedAhead {
public:
    // Nothing decoded ahead: every picture is decoded when it is shown.
    PicturesDecodedAhead() = default;
    PicturesDecodedAhead(const PicturesDecodedAhead&) = delete;
    PicturesDecodedAhead& operator=(const PicturesDecodedAhead&) = delete;

    // Starts decoding those of paths that GDI+ decodes, in their order; starts no thread when
    // there are none. Called once.
    void Start(std::vector<std::u16string> paths);

    // What was decoded ahead for path, handed over once (waiting for the decoding to end); none
    // when path was not decoded ahead.
    std::optional<PictureDecoding> Take(std::u16string_view path);

private:
    struct Work;
    static DWORD WINAPI DecodeAll(void* work);

    // Made by Start and never freed: a thread still decoding when the launcher ends (a second
    // launcher ends before its window takes a picture) must not find it destroyed under it.
    // The process ends next and takes it.
    Work* work_ = nullptr;
    CKernelHandle thread_;  // until the decoding has been waited for
};

}  // namespace ql::win32
