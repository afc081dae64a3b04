#pragma once
// Listens to the configuration reader and writes down, with line numbers, everything it
// passes over or reads in a way an administrator would not expect. It only listens: the
// reader takes the same values with or without it.

#include <cstdint>
#include <string_view>

#include "config/ReadObserver.h"
#include "tools/qlcheck/warnings/LineShape.h"
#include "tools/qlcheck/warnings/ReadFacts.h"
#include "tools/qlcheck/warnings/WarningList.h"

namespace ql {

class ReadChecker : public ReadObserver {
public:
    ReadChecker(WarningList& warnings, ReadFacts& facts) : warnings_(warnings), facts_(facts) {}

    void OnConfigPath(ConfigPathRule rule, std::u16string_view configPath) override;
    void OnEncoding(const EncodingDecision& encoding) override;
    void OnLine(const LineEvent& line) override;
    void OnOption(const OptionEvent& option) override;
    void OnMarker(const MarkerEvent& marker) override;
    void OnReadEnd(const ReadEndEvent& end) override;

private:
    // LineChecks.cpp
    void CheckFileStart(const LineEvent& line);
    void CheckLineEnds(const LineEvent& line);
    void CheckMarkerLookalike();
    void CheckOptionLikeWords();
    void FinishExaminedLine();

    // OptionChecks.cpp
    void CheckOption(const OptionEvent& option);
    bool Misplaced(std::size_t position) const noexcept;
    void WarnMisplaced(const OptionEvent& option);
    void WarnIgnoredValue(const OptionEvent& option);
    void WarnAlreadySet(const OptionEvent& option);
    void RememberTaken(const OptionEvent& option);

    // BlockChecks.cpp
    void CheckMarker(const MarkerEvent& marker);

    // ReadEndChecks.cpp
    void WarnOfReadEnd(const ReadEndEvent& end);

    // Runs one check of the given line; when memory runs short in it, that check is lost and
    // the line is remembered for a warning (the reading goes on, so the records stay whole).
    template <typename Check>
    void Guarded(std::uint64_t line, Check&& check);

    WarningList& warnings_;
    ReadFacts& facts_;

    std::u16string_view line_;  // the trimmed examined line; valid until the next line is read
    std::uint64_t lineNumber_ = 0;
    LineShape shape_;
    bool examinedLinePending_ = false;
    bool lineNoticed_ = false;  // something on the examined line was read or warned about
    bool utf16_ = false;        // the file looks like UTF-16; its scraps are not warned about one by one

    bool blockOpen_ = false;
    std::uint64_t blockLine_ = 0;
    bool lastEntryClosed_ = false;
    std::uint64_t uncheckedLine_ = 0;  // the first line whose check ran short of memory (0: the file)
    std::size_t checksCutShort_ = 0;   // how many checks ran short of memory
};

}  // namespace ql
