// The key picker: an on-screen keyboard of the windows' language, the current key, the bind mode
// and its button.
#pragma once

#include "core/game_text/game_kind.h"
#include "core/pass/bind_take_back.h"
#include "core/pass/key_picker_binds.h"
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
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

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
    // "Taste drücken": the next key pressed chooses the key at its place on the picture.
    QPushButton* SpeedButton1;
    // What the tints and marks of the keys stand for, between the function keys and the digits.
    QWidget* KeyLegend;

    // What the key picker holds for a pass, at the moment of the call, as UTF-8: the current
    // key's display label, the bind mode (0 the buy script), the chat text and the team option.
    std::string KeyLabel() const;
    int BindMode() const;
    std::string ChatText() const;
    bool TeamOnly() const;

    // Places the current-key display in the middle of its box, for the width of its text.
    void CentreKeyLabel();

    // Gives each key button the words for what its key does when the game next starts, as the
    // start files of the chosen game folder bind it now: as its tool tip and as its accessible
    // description. The blank keys keep theirs. The key menus act on the same reading. The keys
    // that only today's game binds (ö and ä on the German keyboard) show for a folder of today's
    // game and are blank otherwise; the chat field measures its text in that game's text.
    void ShowKeyBinds();

    // The kind of the game in the chosen folder, as ShowKeyBinds last read it.
    GameKind Game() const { return game_; }

    // The menu of a key button, at `where` on the screen: "Kaufliste übernehmen", "Spruch
    // übernehmen" and "Taste freigeben", each greyed where the key's bind gives it nothing to
    // do. The menu that is open, if any, is KeyMenu.
    void ShowKeyMenu(const KeyEntry& key, const QPoint& where);
    QPointer<QMenu> KeyMenu;

public slots:
    void KeyButtonClick(const KeyEntry& key);
    void BitBtn2Click();
    void BitBtn1Click();
    void RadioGroup1Click();
    // The entries of a key's menu.
    void TakeBuyList(const KeyEntry& key, const BuyList& list);
    void TakeChatLine(const KeyEntry& key, const ChatLine& chat);
    void FreeKeyClick(const KeyEntry& key);
    // Turns "press a key" on or off.
    void SpeedButton1Click(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormClose();
    void CreateKeyButtons();
    void CreateKeyLegend();
    // While "press a key" is on: what a key, a mouse button or the wheel does in the window.
    bool PressedKey(QObject* watched, QEvent* event);
    // Ends "press a key" and chooses the key of Button`number` as its click would; says why
    // nothing is chosen for a blank key and for 0, a place the picture does not have.
    void ChooseKeyAt(int number);
    // The button of row `row` of binds_: the language's keyboard, then its keys of today's game.
    QPushButton* ButtonOfRow(std::size_t row) const;

    ProgramState& state_;
    const UserChoices& choices_;
    WindowSide& windows_;
    // The button of each key of the language's keyboard, in its order, and of each key that the
    // keyboard adds for today's game.
    std::vector<QPushButton*> tableButtons_;
    std::vector<QPushButton*> todaysButtons_;
    GameKind game_ = GameKind::Older;
    // What each key of the language's keyboard is bound to at the next game start, as
    // ShowKeyBinds read it.
    std::vector<KeyBindAtStart> binds_;
};

// The key picker, built when it is first asked for, after the main window.
extern WindowReference<TForm2> Form2;

}  // namespace tastenwerk
