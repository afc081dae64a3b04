#include "win32/pictures/PicturesDecodedAhead.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

#include "pictures/PictureHeader.h"
#include "win32/platform/WideText.h"

namespace ql::win32 {

struct PicturesDecodedAhead::Work {
    std::vector<std::u16string> paths;                             // fixed before the thread starts
    std::vector<std::pair<std::u16string, PictureDecoding>> done;  // the thread's until it has ended

    void DecodeAllWithinLimit() {
        // The pictures held here together stay within what one picture may have, so that
        // decoding ahead never holds more than showing one picture at a time would; one that
        // does not fit is decoded when it is shown, as without this.
        std::uint64_t held = 0;
        for (const std::u16string& path : paths) {
            PictureDecoding decoding = DecodePictureFile(AsWide(path.c_str()));
            if (!decoding.decoded) continue;  // the image loader's
            const DecodedPicture* picture = decoding.picture ? &*decoding.picture : nullptr;
            const std::uint64_t pixels = picture ? std::uint64_t{picture->width} * picture->height : 0;
            if (held + pixels > kMaxPicturePixels) continue;
            held += pixels;
            done.emplace_back(path, std::move(decoding));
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

void PicturesDecodedAhead::Start(std::vector<std::u16string> paths) {
    // The files are told apart by their first bytes here only until one is GDI+'s; the thread
    // passes over the others.
    const auto forGdiPlus = [](const std::u16string& path) { return IsDecodedPictureFile(AsWide(path.c_str())); };
    if (work_ != nullptr || std::none_of(paths.begin(), paths.end(), forGdiPlus)) return;
    work_ = new Work{std::move(paths), {}};
    // Without a thread nothing is decoded ahead, and every picture is decoded when it is shown.
    thread_.Reset(CreateThread(nullptr, 0, DecodeAll, work_, 0, nullptr));
}

std::optional<PictureDecoding> PicturesDecodedAhead::Take(std::u16string_view path) {
    if (work_ == nullptr) return std::nullopt;
    if (thread_) {
        WaitForSingleObject(thread_.get(), INFINITE);
        thread_.Close();
    }
    for (auto& [decodedPath, decoding] : work_->done) {
        if (decodedPath != path) continue;
        decodedPath.clear();  // handed over: no path is empty
        return std::move(decoding);
    }
    return std::nullopt;
}

}  // namespace ql::win32
