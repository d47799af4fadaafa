// Reads the slots and options from the windows for the buy command.
#include "core/pass/buy_script.h"

#include "core/language/language.h"

#include <algorithm>

namespace tastenwerk {

// Passes the slot texts and labels to the two-argument overload, so this is no recursion.
bool ChoosesItemFromVersion16(const UserChoices& choices) {
    // The slots hold the items by their labels in the windows' language.
    const ItemLabelList& labels = choices.WindowLanguage().ItemLabels;
    return ChoosesItemFromVersion16(choices.SlotTexts(), labels);
}

namespace {

// Compares whole strings, so a label with another case or an extra blank is no match.
bool IsItemLabel(std::string_view text, const ItemLabelList& labels) {
    return std::find(labels.begin(), labels.end(), text) != labels.end();
}

}  // namespace

bool IsEmptySlot(std::string_view text) {
    if (text.empty() || text == "-") return true;
    const std::span<const Language* const> languages = Languages();
    // Every language is tried, not just the windows' current one, since a start text may outlast a
    // change of language.
    return std::any_of(languages.begin(), languages.end(), [text](const Language* language) {
        return text == language->Text(TextId::SlotAtStart);
    });
}

std::optional<std::string> SlotTextThatIsNoItem(const UserChoices& choices) {
    const ItemLabelList& labels = choices.WindowLanguage().ItemLabels;
    for (const std::string& text : choices.SlotTexts()) {
        // The empty test has to come first: with "-", "abc", "xyz" in the first slots and neither
        // word a label, "-" is skipped and "abc" is returned.
        if (!IsEmptySlot(text) && !IsItemLabel(text, labels)) return text;
    }
    return std::nullopt;
}

bool ChoosesAnyItem(const UserChoices& choices) {
    const ItemLabelList& labels = choices.WindowLanguage().ItemLabels;
    // One named array, so that begin() and end() below belong to the same object.
    const std::array<std::string, 7> slots = choices.SlotTexts();
    return std::any_of(slots.begin(), slots.end(),
                       [&labels](const std::string& text) { return IsItemLabel(text, labels); });
}

void BuildBuyCommand(ProgramState& state, const UserChoices& choices, GameVersion version) {
    const ItemLabelList& labels = choices.WindowLanguage().ItemLabels;
    const std::array<std::string, 7> slots = choices.SlotTexts();
    const bool fitSilencer = choices.FitSilencer();
    const bool knifeSwitch = choices.KnifeSwitch();
    // Appends, so whatever Command already holds stays in front of the buy command.
    state.Command += BuyCommand(slots, labels, fitSilencer, knifeSwitch, version);
}

}  // namespace tastenwerk
