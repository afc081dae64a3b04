#include "win32/platform/PicturesDecodedAhead.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

#include "ui/PictureHeader.h"
#include "win32/platform/WideText.h"

namespace ql::win32 {

struct PicturesDecodedAhead::Work {
    // Each path with its decoding, none until the thread has decoded it; the thread's until it
    // has ended.
    std::vector<std::pair<std::u16string, PictureDecoding>> pictures;

    void DecodeAllWithinLimit() {
        // The pictures held here together stay within what one picture may have, so that
        // decoding ahead never holds more than showing one picture at a time would; one that
        // does not fit is decoded when it is shown, as without this.
        std::uint64_t held = 0;
        for (auto& [path, decodedAhead] : pictures) {
            PictureDecoding decoding = DecodePictureFile(AsWide(path.c_str()));
            if (!decoding.decoded) continue;  // no longer GDI+'s since it was looked at
            const DecodedPicture* picture = decoding.picture ? &*decoding.picture : nullptr;
            const std::uint64_t pixels = picture ? std::uint64_t{picture->width} * picture->height : 0;
            if (held + pixels > kMaxPicturePixels) continue;
            held += pixels;
            decodedAhead = std::move(decoding);
        }
    }
};

DWORD WINAPI PicturesDecodedAhead::DecodeAll(void* work) {
    try {
        static_cast<Work*>(work)->DecodeAllWithinLimit();
    } catch (const std::bad_alloc&) {
        // Out of memory: what is left is decoded when it is shown.
    }
    return 0;
}

PicturesDecodedAhead::~PicturesDecodedAhead() {
    if (thread_ != nullptr) CloseHandle(thread_);
}

void PicturesDecodedAhead::Start(std::vector<std::u16string> paths) {
    const auto forTheLoader = [](const std::u16string& path) { return !IsDecodedPictureFile(AsWide(path.c_str())); };
    paths.erase(std::remove_if(paths.begin(), paths.end(), forTheLoader), paths.end());
    if (paths.empty() || work_ != nullptr) return;
    work_ = new Work{decltype(Work::pictures)(paths.size())};
    for (std::size_t i = 0; i < paths.size(); ++i) work_->pictures[i].first = std::move(paths[i]);
    // Without a thread nothing is decoded ahead, and every picture is decoded when it is shown.
    thread_ = CreateThread(nullptr, 0, DecodeAll, work_, 0, nullptr);
}

std::optional<PictureDecoding> PicturesDecodedAhead::Take(std::u16string_view path) {
    if (work_ == nullptr) return std::nullopt;
    if (thread_ != nullptr) {
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
        thread_ = nullptr;
    }
    for (auto& [decodedPath, decoding] : work_->pictures) {
        if (decodedPath != path || !decoding.decoded) continue;
        decodedPath.clear();  // handed over: no path is empty
        return std::move(decoding);
    }
    return std::nullopt;
}

}  // namespace ql::win32
