// The main window: game folder, seven item slots, the two options and the ways on.
#pragma once

#include "core/pass/program_state.h"
#include "core/pass/user_choices.h"
#include "core/pass/window_side.h"
#include "core/script/buy_list.h"
#include "ui/clickable_label.h"
#include "ui/shell_calls.h"
#include "ui/stretched_picture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstddef>
#include <string>

namespace tastenwerk {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(ProgramState& state, const UserChoices& choices, WindowSide& windows, ShellCalls& shell);

    StretchedPicture* Image1;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QComboBox* ComboBox3;
    QComboBox* ComboBox4;
    QComboBox* ComboBox5;
    QComboBox* ComboBox6;
    QLineEdit* Edit2;
    QComboBox* ComboBox7;
    QPushButton* Button2;
    QPushButton* BitBtn1;
    QPushButton* Button4;
    QLabel* Label1;
    QLabel* Label2;
    ClickableLabel* Label3;
    ClickableLabel* Label4;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    // What the game folder holds, beside the folder field's caption.
    QLabel* Label5;

    // The seven slots in buy order.
    std::array<QComboBox*, 7> Slots() const { return slots_; }

    // What the main window holds for a pass, at the moment of the call, as UTF-8: the game
    // folder as typed, the slots' texts in buy order and the two options (the silencer option
    // ticked counts also while it is hidden).
    std::string GameFolder() const;
    std::array<std::string, 7> SlotTexts() const;
    bool KnifeSwitch() const;
    bool FitSilencer() const;
    // Unticks the silencer option.
    void ClearFitSilencer();

    // Puts a buy list into the slots, in buy order, the slots after it as at the start, and its
    // options into the two check boxes; the game folder stays.
    void ShowBuyList(const BuyList& list);

    // Shows the silencer option beside the last slot holding "43 M4A1", or hides it.
    void UpdateSilencerOption();
    // The folder the user chose in the folder dialog; empty when cancelled.
    QString SelectGameFolder();
    // Says in Label5 what the game folder holds.
    void ShowFolderFinding();

public slots:
    void FormCreate();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox5Change();
    void ComboBox6Change();
    void ComboBox7Change();
    void Button2Click();
    void BitBtn1Click();
    void Button4Click();
    void Label3Click();
    void Label4Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Slot `number` at `top`, holding `items`, the catalogue's labels.
    QComboBox* CreateSlot(int number, int top, const QStringList& items);
    // What each slot's change handler does: an emptied slot shows "-", and the silencer option
    // follows the slots.
    void SlotChange(std::size_t index);

    ProgramState& state_;
    const UserChoices& choices_;
    WindowSide& windows_;
    ShellCalls& shell_;
    // ComboBox1 to ComboBox7.
    std::array<QComboBox*, 7> slots_{};
};

// The program's main window, created first at start-up.
extern TForm1* Form1;

}  // namespace tastenwerk
