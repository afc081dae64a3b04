/*
 * Reduces a check to the values that decide a menu's look, and compares such looks. LookOf copies
 * the values out of the result; the operators order and match looks so that a map can gather equal
 * ones; Differences then names the fields that set two looks apart. The Fields overloads are the
 * one list of members behind both equality and order, which keeps the two in agreement. A new
 * member has to go there and into Differences, or looks would be split with no difference to show
 * for it.
 */
#include "tools/qlcheck/fleet/MenuLook.h"

#include <tuple>

#include "tools/qlcheck/report/CheckResult.h"
#include "tools/qlcheck/wording/Wording.h"

namespace ql {

namespace {

// Turns a value that was not taken into none, whatever its text holds, so that it can be told from
// one that was given.
std::optional<std::u16string> Given(const TakenValue& value) {
    if (!value.taken()) return std::nullopt;
    return value.value;
}

std::optional<std::u16string> ColourText(const std::optional<Rgb>& colour) {
    if (!colour) return std::nullopt;
    return FromUtf8(std::to_string(colour->red) + ":" + std::to_string(colour->green) + ":" +
                    std::to_string(colour->blue));
}

// The leading flag keeps no colour apart from black, (false, 0, 0, 0) against (true, 0, 0, 0), and
// sorts it first. The colour is held by value but the rest by reference, so the tuple must not
// outlive the look.
auto Fields(const WindowLook& w) {
    const auto colour = w.background ? std::make_tuple(true, w.background->red, w.background->green, w.background->blue)
                                     : std::make_tuple(false, std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{0});
    return std::tuple_cat(colour, std::tie(w.caption, w.closeText, w.closeImage, w.bannerImage));
}

auto Fields(const EntryLook& e) {
    return std::tie(e.title, e.program, e.arguments, e.mapDirectory, e.image, e.displayWidth, e.displayHeight);
}

// Adds a difference when the two values are not the same.
class DifferenceList {
public:
    void Compare(int entry, LookField field, std::optional<std::u16string> usual, std::optional<std::u16string> here) {
        if (usual != here) list_.push_back(LookDifference{entry, field, std::move(usual), std::move(here)});
    }
    std::vector<LookDifference> Take() && { return std::move(list_); }

private:
    std::vector<LookDifference> list_;
};

}  // namespace

bool operator==(const WindowLook& a, const WindowLook& b) { return Fields(a) == Fields(b); }
bool operator==(const EntryLook& a, const EntryLook& b) { return Fields(a) == Fields(b); }
bool operator==(const MenuLook& a, const MenuLook& b) { return a.window == b.window && a.entries == b.entries; }

// Compares the window, then the entries in turn, and the first unequal part decides. Equal looks
// end at false, as a strict order requires; the map takes two looks as one key when neither is
// less than the other.
bool operator<(const MenuLook& a, const MenuLook& b) {
    if (Fields(a.window) != Fields(b.window)) return Fields(a.window) < Fields(b.window);
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        if (Fields(a.entries[i]) != Fields(b.entries[i])) return Fields(a.entries[i]) < Fields(b.entries[i]);
    }
    return false;
}

MenuLook LookOf(const CheckResult& result) {
    MenuLook look;
    const ReadFacts& facts = result.facts;
    look.window.background = result.config.background;
    // Taken without Given, so a caption that is missing and one that is empty count as the same
    // look.
    look.window.caption = facts.caption.value;
    look.window.closeText = Given(facts.closeText);
    look.window.closeImage = Given(facts.closeImage);
    look.window.bannerImage = Given(facts.bannerImage);
    for (std::size_t i = 0; i < look.entries.size(); ++i) {
        const LaunchEntry& entry = result.entries[i];
        EntryLook& shown = look.entries[i];
        // The title comes from the facts of the read, the other values from the launch entry with
        // the same index. The views are copied into strings, so the look can outlive the result.
        shown.title = facts.entries[i].title.value;
        shown.program = entry.programPath.view();
        shown.arguments = entry.programArgs.view();
        shown.mapDirectory = entry.mapDirectory.view();
        shown.image = entry.imagePath.view();
        shown.displayWidth = entry.displayWidth;
        shown.displayHeight = entry.displayHeight;
    }
    return look;
}

const char* LookFieldName(LookField field) {
    switch (field) {
        case LookField::Background: return "background";
        case LookField::Caption: return "caption";
        case LookField::CloseText: return "close-text";
        case LookField::CloseImage: return "close-image";
        case LookField::BannerImage: return "banner";
        case LookField::Title: return "title";
        case LookField::Program: return "program";
        case LookField::Arguments: return "arguments";
        case LookField::MapDirectory: return "k-directory";
        case LookField::Image: return "image";
        case LookField::Mode: return "mode";
    }
    return "";
}

// Both looks are walked in LookField's order, and Compare drops the equal pairs, so equal looks
// give an empty list.
std::vector<LookDifference> Differences(const MenuLook& usual, const MenuLook& other) {
    DifferenceList list;
    const WindowLook& a = usual.window;
    const WindowLook& b = other.window;
    list.Compare(0, LookField::Background, ColourText(a.background), ColourText(b.background));
    list.Compare(0, LookField::Caption, a.caption, b.caption);
    list.Compare(0, LookField::CloseText, a.closeText, b.closeText);
    list.Compare(0, LookField::CloseImage, a.closeImage, b.closeImage);
    list.Compare(0, LookField::BannerImage, a.bannerImage, b.bannerImage);
    for (std::size_t i = 0; i < usual.entries.size(); ++i) {
        const EntryLook& x = usual.entries[i];
        const EntryLook& y = other.entries[i];
        // Counts from 1, since 0 marks the window.
        const int entry = static_cast<int>(i) + 1;
        // A plain string becomes an optional that is set, so an empty title is reported as empty
        // text and not as unset.
        list.Compare(entry, LookField::Title, x.title, y.title);
        list.Compare(entry, LookField::Program, x.program, y.program);
        list.Compare(entry, LookField::Arguments, x.arguments, y.arguments);
        list.Compare(entry, LookField::MapDirectory, x.mapDirectory, y.mapDirectory);
        list.Compare(entry, LookField::Image, x.image, y.image);
        // Width and height are joined into one text, so a change in both makes one difference
        // instead of two.
        list.Compare(entry, LookField::Mode, FromUtf8(ModeName(x.displayWidth, x.displayHeight)),
                     FromUtf8(ModeName(y.displayWidth, y.displayHeight)));
    }
    return std::move(list).Take();
}

}  // namespace ql
