// Takes each choice from its control, as UTF-8.
#include "ui/window_choices.h"

#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace tastenwerk {

std::string WindowChoices::GameFolder() const { return Form1->Edit2->text().toStdString(); }

// The position is the only link between a text and its slot: entry i comes from box i of Slots(),
// so reordering that array reorders the result.
std::array<std::string, 7> WindowChoices::SlotTexts() const {
    std::array<std::string, 7> texts;
    const std::array<QComboBox*, 7> slotBoxes = Form1->Slots();
    for (std::size_t i = 0; i < slotBoxes.size(); ++i)
        texts[i] = slotBoxes[i]->currentText().toStdString();
    return texts;
}

bool WindowChoices::KnifeSwitch() const { return Form1->CheckBox1->isChecked(); }

// Ticked counts also while the option is hidden.
bool WindowChoices::FitSilencer() const { return Form1->CheckBox2->isChecked(); }

// The caption on screen is itself the data, so rewording the label changes what callers receive.
std::string WindowChoices::KeyLabel() const { return Form2->Label1->text().toStdString(); }

int WindowChoices::BindMode() const { return Form2->RadioGroup1->ItemIndex(); }

// Passed on as typed, without trimming; an empty field gives an empty string.
std::string WindowChoices::ChatText() const { return Form2->Edit1->text().toStdString(); }

// Form2's own CheckBox1, not the Form1 control of the same name that KnifeSwitch reads.
bool WindowChoices::TeamOnly() const { return Form2->CheckBox1->isChecked(); }

}  // namespace tastenwerk
