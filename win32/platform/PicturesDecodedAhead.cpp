#include "win32/platform/PicturesDecodedAhead.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "ui/MenuPictures.h"
#include "pictures/PictureHeader.h"
#include "win32/platform/WideText.h"
#include "win32/platform/Win32ConfigFiles.h"

namespace ql::win32 {

namespace {

struct DecodedAhead {
    std::vector<std::u16string> paths;  // written before the thread starts, then only read by it
    std::vector<std::pair<std::u16string, PictureDecoding>> done;  // the thread's until it has ended
    HANDLE thread = nullptr;
};

// Made once and never freed: a thread still decoding when the process ends must not find its
// results destroyed under it.
DecodedAhead* ahead = nullptr;

void DecodeAllWithinLimit() {
    // The pictures held here together stay within what one picture may have, so that decoding
    // ahead never holds more than showing one picture at a time would; one that does not fit is
    // decoded when it is shown, as without this.
    std::uint64_t held = 0;
    for (const std::u16string& path : ahead->paths) {
        PictureDecoding decoding = DecodePictureFile(AsWide(path.c_str()));
        if (!decoding.decoded) continue;  // no longer a PNG, JPEG or GIF since it was looked at
        const DecodedPicture* picture = decoding.picture ? &*decoding.picture : nullptr;
        const std::uint64_t pixels = picture ? std::uint64_t{picture->width} * picture->height : 0;
        if (held + pixels > kMaxPicturePixels) continue;
        held += pixels;
        ahead->done.emplace_back(path, std::move(decoding));
    }
}

DWORD WINAPI DecodeAll(void*) {
    try {
        DecodeAllWithinLimit();
    } catch (const std::bad_alloc&) {
        // Out of memory: what is left is decoded when it is shown.
    }
    return 0;
}

}  // namespace

void StartDecodingMenuPictures(std::u16string_view commandTail) {
    Win32ConfigFiles menu;
    std::vector<std::u16string> pictures = MenuPictures(commandTail, menu);
    // Bitmaps (and whatever else the image loader is given) are read where they are shown: a
    // menu without a PNG, JPEG or GIF starts no thread at all.
    const auto forTheLoader = [](const std::u16string& path) { return !IsDecodedPictureFile(AsWide(path.c_str())); };
    pictures.erase(std::remove_if(pictures.begin(), pictures.end(), forTheLoader), pictures.end());
    if (pictures.empty() || ahead != nullptr) return;
    ahead = new DecodedAhead;
    ahead->paths = std::move(pictures);
    ahead->thread = CreateThread(nullptr, 0, DecodeAll, nullptr, 0, nullptr);
}

std::optional<PictureDecoding> TakePictureDecodedAhead(const wchar_t* path) {
    if (ahead == nullptr || (ahead->thread == nullptr && ahead->done.empty())) return std::nullopt;
    if (ahead->thread != nullptr) {
        WaitForSingleObject(ahead->thread, INFINITE);
        CloseHandle(ahead->thread);
        ahead->thread = nullptr;
    }
    for (auto item = ahead->done.begin(); item != ahead->done.end(); ++item) {
        if (item->first != AsUtf16(path)) continue;
        std::optional<PictureDecoding> decoding = std::move(item->second);
        ahead->done.erase(item);
        return decoding;
    }
    return std::nullopt;
}

}  // namespace ql::win32
