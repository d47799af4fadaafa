// The key picker: an on-screen German keyboard, the current key, the bind mode and its button.
#pragma once

#include "core/pass/program_state.h"
#include "core/pass/user_choices.h"
#include "core/pass/window_side.h"
#include "core/script/key_table.h"
#include "ui/radio_group.h"
#include "ui/window_reference.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QWidget>

#include <array>

namespace tastenwerk {

class TForm2 : public QWidget {
    Q_OBJECT
public:
    TForm2(ProgramState& state, const UserChoices& choices, WindowSide& windows);

    // Button1 to Button111, KeyButtons[n - 1] being Buttonn: the keyboard's keys up to
    // Button106, then the mouse keys.
    QList<QPushButton*> KeyButtons;
    RadioGroup* RadioGroup1;
    QCheckBox* CheckBox1;
    QLineEdit* Edit1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn1;
    QLabel* Label2;
    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* Label3;

    // Places the current-key display in the middle of its box, for the width of its text.
    void CentreKeyLabel();

    // Gives each key button the words for what its key does when the game next starts, as the
    // start files of the chosen game folder bind it now: as its tool tip and as its accessible
    // description. The blank keys keep theirs.
    void ShowKeyBinds();

public slots:
    void KeyButtonClick(const KeyEntry& key);
    void BitBtn2Click();
    void BitBtn1Click();
    void RadioGroup1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormClose();
    void CreateKeyButtons();

    ProgramState& state_;
    const UserChoices& choices_;
    WindowSide& windows_;
    // The button of each row of KeyTable, in its order.
    std::array<QPushButton*, KeyTable.size()> tableButtons_{};
};

// The key picker, built when it is first asked for, after the main window.
extern WindowReference<TForm2> Form2;

}  // namespace tastenwerk
