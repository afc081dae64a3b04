// ReadChecker's checks of each option the reader finds: where it stands, what became of its
// value, and which values are in force, for the warnings that name them.

#include <string>
#include <vector>

#include "config/MenuOptions.h"
#include "config/QuotedOption.h"
#include "tools/qlcheck/warnings/InvalidValue.h"
#include "tools/qlcheck/warnings/ReadChecker.h"
#include "tools/qlcheck/wording/CompiledText.h"
#include "tools/qlcheck/wording/Wording.h"

namespace ql {

namespace {

// Continues a sentence that has just named an entry, hence the leading comma. The ordinal comes
// from kLastEntryOrdinal, so the text follows the constant.
struct NextBlocksEntryText {
    template <class Out>
    static constexpr void Write(Out& out) {
        out << ", the entry whose block comes next (or the last entry after the " << kLastEntryOrdinal << " block)";
    }
};
constexpr auto kNextBlocksEntry = CompiledText<NextBlocksEntryText>();

// What an option's value is for, in the words of a warning.
const char* OptionSubject(OptionId id) { return MenuOptionFor(id).subject; }

}  // namespace

// An option name the reader found where a person would not read an option: inside a quoted
// value, inside a word, or at the start of a longer word.
bool ReadChecker::Misplaced(std::size_t position) const noexcept {
    // The word test cannot replace the quote test: AtWordStart is also true right behind an
    // opening quote. In "-k x" the name at position 1 starts a word, and only InsideQuotes, with
    // one quote before it, reports it as misplaced.
    return shape_.InsideQuotes(position) || !shape_.AtWordStart(position) || shape_.StartsLongerWord(position);
}

// Sorts an option event by place first and by outcome second. A misplaced name that was used gets
// one warning that covers both its place and its value; a well-placed one gets the warning of its
// outcome, or goes to RememberTaken when its value was taken.
void ReadChecker::CheckOption(const OptionEvent& option) {
    const bool used = option.outcome == OptionOutcome::Taken || option.outcome == OptionOutcome::EmptyValue ||
                      option.outcome == OptionOutcome::InvalidValue || option.outcome == OptionOutcome::TooLong;
    if (Misplaced(option.position)) {
        // Only an occurrence the reader made use of matters; the others change nothing.
        if (!used) return;
        // Set behind the early return, so a misplaced name the reader made no use of does not
        // count as something noticed on the line.
        lineNoticed_ = true;
        WarnMisplaced(option);
        // The value is in force although its place is odd, so a later already-set warning needs it
        // on record.
        if (option.outcome == OptionOutcome::Taken) RememberTaken(option);
        return;
    }
    lineNoticed_ = true;
    switch (option.outcome) {
        case OptionOutcome::Taken: RememberTaken(option); break;
        case OptionOutcome::AlreadySet: WarnAlreadySet(option); break;
        case OptionOutcome::OutsideBlock:
            warnings_.Add(option.lineNumber, "outside-block", [&] {
                return ToUtf8(option.option) + " stands outside a block and is ignored: " + OptionSubject(option.id) +
                       " of an entry is read only between " + StartMarker() + " and " + EndMarker();
            });
            break;
        default: WarnIgnoredValue(option);
    }
}

// CheckOption calls this only for the four outcomes it counts as used, so default below stands for
// TooLong. For a name that starts a longer word, such as -c in -color, WordAround begins at the
// dash and gives the whole word.
void ReadChecker::WarnMisplaced(const OptionEvent& option) {
    // Add builds the message at once or not at all, so the references captured here are used only
    // while the event and the current line still stand.
    warnings_.Add(option.lineNumber, "option-in-word", [&] {
        const std::string name = ToUtf8(option.option);
        std::string message =
            shape_.InsideQuotes(option.position)
                ? "the launcher finds " + name + " inside the value " +
                      Excerpt(shape_.QuotedValueAround(option.position))
                : "the launcher finds " + name + " inside the word " + Quote(shape_.WordAround(option.position));
        message += " (the first " + name + " on a line counts, wherever it stands)";
        switch (option.outcome) {
            case OptionOutcome::Taken:
                return message + " and takes " + Quote(option.value) + " as " + OptionSubject(option.id);
            case OptionOutcome::EmptyValue: return message + "; the value it finds there is empty";
            case OptionOutcome::InvalidValue:
                return message + "; the value it finds there, " + Quote(option.value) + ", is not valid";
            default: return message + "; the value it finds there is too long and ignored";
        }
    });
}

void ReadChecker::WarnIgnoredValue(const OptionEvent& option) {
    const std::string name = ToUtf8(option.option);
    switch (option.outcome) {
        case OptionOutcome::EmptyValue:
            warnings_.Add(option.lineNumber, "empty-value",
                          [&] { return name + " has an empty value, which changes nothing"; });
            break;
        case OptionOutcome::NoQuotedValue:
            warnings_.Add(option.lineNumber, "no-quoted-value",
                          [&] { return name + " is not followed by a value in double quotes and is ignored"; });
            break;
        case OptionOutcome::TooLong:
            warnings_.Add(option.lineNumber, "value-too-long", [&] {
                return "the value of " + name + " has " + std::to_string(option.value.size()) +
                       " characters between its quotes; the launcher takes at most " +
                       std::to_string(kMaxQuotedValueLength) + " and ignores this value";
            });
            break;
        case OptionOutcome::InvalidValue:
            if (MenuOptionFor(option.id).rule == ValueRule::Colour) {
                warnings_.Add(option.lineNumber, "invalid-colour", [&] {
                    return Quote(option.value) + " is no colour and is ignored: " + WhyColourIsInvalid(option.value);
                });
            } else {
                // A rule other than Colour is worded as a screen mode, so a new rule whose values
                // can be invalid needs its own branch here.
                warnings_.Add(option.lineNumber, "invalid-mode", [&] {
                    return Quote(option.value) + " is no screen mode and is ignored: " + WhyModeIsInvalid(option.value);
                });
            }
            break;
        // CheckOption has dealt with the remaining outcomes before it comes here.
        default: break;
    }
}

void ReadChecker::WarnAlreadySet(const OptionEvent& option) {
    const auto inForce = [&]() -> const TakenValue& {
        EntryFacts& entry = facts_.entries[static_cast<std::size_t>(option.entryIndex)];
        switch (option.id) {
            case OptionId::Background: return facts_.background;
            case OptionId::MapDirectory: return entry.mapDirectory;
            case OptionId::Program: return entry.program;
            case OptionId::ButtonImage: return entry.image;
            default: return entry.title;
        }
    };
    warnings_.Add(option.lineNumber, "already-set", [&] {
        const TakenValue& current = inForce();
        const std::string owner = MenuOptionFor(option.id).scope == OptionScope::AnyLine ? std::string("the window")
                                                                                         : EntryName(option.entryIndex);
        std::string message = ToUtf8(option.option);
        if (!option.value.empty()) message += " " + Quote(option.value);
        message += " is ignored: " + owner + " already has " + OptionSubject(option.id);
        // A value without a recorded line, such as the default background, is neither quoted nor
        // traced to a line.
        if (current.taken()) message += " " + Quote(current.value) + " from " + LineName(current.line);
        return message + " (the first value counts)";
    });
}

// Files a taken value under its option, replacing what was there. The entry is looked up before
// the option is, so entryIndex must be in range for options of the window as well.
void ReadChecker::RememberTaken(const OptionEvent& option) {
    // Assigned in place: the strings keep their room from one value to the next.
    const auto remember = [&](TakenValue& taken) {
        taken.value.assign(option.value);
        taken.line = option.lineNumber;
    };
    const auto rememberImage = [&](TakenValue& last, std::vector<TakenValue>& distinct) {
        remember(last);
        for (const TakenValue& known : distinct) {
            if (known.value == option.value) return;
        }
        // Once the list is full, a new path is kept in last alone; the limit also bounds the
        // search above, which runs for each image value.
        if (distinct.size() < ReadFacts::kImagePathLimit) distinct.push_back(last);
    };
    EntryFacts& entry = facts_.entries[static_cast<std::size_t>(option.entryIndex)];
    switch (option.id) {
        case OptionId::Caption: remember(facts_.caption); break;
        case OptionId::CloseText: remember(facts_.closeText); break;
        case OptionId::CloseImage: rememberImage(facts_.closeImage, facts_.closeImages); break;
        case OptionId::Banner: rememberImage(facts_.bannerImage, facts_.bannerImages); break;
        case OptionId::Background: remember(facts_.background); break;
        case OptionId::MapDirectory: remember(entry.mapDirectory); break;
        case OptionId::Program: remember(entry.program); break;
        case OptionId::ButtonImage: remember(entry.image); break;
        case OptionId::Title: remember(entry.title); break;
        case OptionId::ScreenMode:
            entry.modeLine = option.lineNumber;
            // A mode outside a block arrives as Taken, not as OutsideBlock, so its warning has to
            // be given here.
            if (!blockOpen_) {
                warnings_.Add(option.lineNumber, "mode-outside-block", [&] {
                    return OptionName(OptionId::ScreenMode) + " " + Quote(option.value) +
                           " stands outside a block: it sets the screen mode of " + EntryName(option.entryIndex) +
                           kNextBlocksEntry.c_str();
                });
            }
            break;
    }
}

}  // namespace ql
