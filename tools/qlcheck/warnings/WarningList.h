#pragma once
// The warnings of one check, in the order they were found. A file can hold millions of
// mistakes; only the first `limit` are kept with their text, the rest are only counted, so
// memory stays bounded whatever the size of the file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ql {

struct Warning {
    std::uint64_t line;   // physical line of the file, 0 for the file as a whole
    const char* code;     // short stable name, such as "outside-block"
    std::string message;  // UTF-8, for people
};

class WarningList {
public:
    static constexpr std::size_t kDefaultLimit = 1000;

    explicit WarningList(std::size_t limit = kDefaultLimit) : limit_(limit) {}

    // makeMessage() is called only when the warning is kept, so a dropped one costs nothing.
    template <typename MakeMessage>
    void Add(std::uint64_t line, const char* code, MakeMessage&& makeMessage) {
        if (kept_.size() >= limit_) {
            ++dropped_;
            return;
        }
        kept_.push_back(Warning{line, code, makeMessage()});
    }

    // A warning that must show whatever came before it, such as a reading cut short: kept
    // even when the list is full, so the list holds at most `limit` + such warnings.
    void AddPastLimit(std::uint64_t line, const char* code, std::string message) {
        kept_.push_back(Warning{line, code, std::move(message)});
    }

    // By line number; warnings of the same line keep their order.
    void SortByLine();

    const std::vector<Warning>& kept() const noexcept { return kept_; }
    std::size_t dropped() const noexcept { return dropped_; }
    bool empty() const noexcept { return kept_.empty() && dropped_ == 0; }

private:
    std::size_t limit_;
    std::vector<Warning> kept_;
    std::size_t dropped_ = 0;
};

}  // namespace ql
