// Reads the slots and options from the windows for the buy command.
#include "core/pass/buy_script.h"

#include "core/language/language.h"

namespace tastenwerk {

bool ChoosesItemFromVersion16(const UserChoices& choices) {
    // The slots hold the items by their labels in the windows' language.
    const ItemLabelList& labels = choices.WindowLanguage().ItemLabels;
    return ChoosesItemFromVersion16(choices.SlotTexts(), labels);
}

void BuildBuyCommand(ProgramState& state, const UserChoices& choices, GameVersion version) {
    const ItemLabelList& labels = choices.WindowLanguage().ItemLabels;
    const std::array<std::string, 7> slots = choices.SlotTexts();
    const bool fitSilencer = choices.FitSilencer();
    const bool knifeSwitch = choices.KnifeSwitch();
    state.Command += BuyCommand(slots, labels, fitSilencer, knifeSwitch, version);
}

}  // namespace tastenwerk
