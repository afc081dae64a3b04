#pragma once
// Code pages for the native qlcheck, which has no system ANSI code page: Windows-1252 unless
// --code-page names another, decoded with the C library's iconv.

#include <cstdint>
#include <map>
#include <memory>

#include "seams/CodePage.h"

namespace ql {

class IconvCodePages {
public:
    IconvCodePages();
    ~IconvCodePages();
    IconvCodePages(const IconvCodePages&) = delete;
    IconvCodePages& operator=(const IconvCodePages&) = delete;

    // The code page of that number (0: Windows-1252); null when iconv knows none.
    const CodePage* Find(std::uint32_t number);

private:
    std::map<std::uint32_t, std::unique_ptr<CodePage>> opened_;
};

}  // namespace ql
