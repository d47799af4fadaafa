// Asks the windows for each choice.
#include "ui/window_choices.h"

#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace tastenwerk {

std::string WindowChoices::GameFolder() const { return Form1->GameFolder(); }

// Returned by value: an array taken earlier doesn't follow later edits in the window.
std::array<std::string, 7> WindowChoices::SlotTexts() const { return Form1->SlotTexts(); }

bool WindowChoices::KnifeSwitch() const { return Form1->KnifeSwitch(); }

// MessageBoxWindowSide::ClearFitSilencer acts on this same Form1, so an answer kept from before
// that call can be out of date.
bool WindowChoices::FitSilencer() const { return Form1->FitSilencer(); }

// From here on the answers come from Form2, not Form1.
std::string WindowChoices::KeyLabel() const { return Form2->KeyLabel(); }

int WindowChoices::BindMode() const { return Form2->BindMode(); }

std::string WindowChoices::ChatText() const { return Form2->ChatText(); }

bool WindowChoices::TeamOnly() const { return Form2->TeamOnly(); }

}  // namespace tastenwerk
