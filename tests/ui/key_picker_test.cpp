// The key picker: its keyboard and controls, choosing keys, the current-key display, the mode
// switch and the keyboard rules.
#include "core/script/key_table.h"
#include "tests/ui/modal_script.h"
#include "tests/ui/running_program.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <set>

using namespace tastenwerk;

namespace {

// The enter test compares this with the message box text by exact equality, so a change of one
// character in the program's message has to be made here too.
const QString kNoKeyYet =
    QStringLiteral("Klicke bitte zuerst die Taste an, auf die du das Script legen willst! Danke.");

// Clicks a mode as a user does, on its round box.
void ChooseMode(int index) {
    // A radio button reacts only to clicks on its indicator or label, not on the empty width
    // beside them. Hence x = 6 at mid-height, which does not depend on how long the caption is.
    QRadioButton* item = Form2->RadioGroup1->Item(index);
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
}

// Keyboard focus rests on a single radio item, never on the group's name, so both items are
// reported as the group. Without keyboard focus anywhere the result is an empty string.
QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == Form2->RadioGroup1->Item(0) || focus == Form2->RadioGroup1->Item(1))
        return QStringLiteral("RadioGroup1");
    return focus ? focus->objectName() : QString();
}

}  // namespace

// Runs the whole program for each test and drives its key picker, Form2, through simulated input,
// then reads the result from the widgets and from the program's State(). Qt Test finds its slots
// by name: init and cleanup wrap each test, and each single data row, while a slot ending in _data
// fills the table for the slot it is named after. As no program outlives its test, the start state
// can be relied on everywhere: mode 0, no key chosen, empty display.
class KeyPickerTest : public QObject {
    Q_OBJECT
private slots:
    // Form2 is opened the way a user opens it, through Button4 on Form1, so the tests find it
    // already visible. That matters because isVisible() is false for a child of a hidden window.
    void init() {
        program_ = std::make_unique<RunningProgram>();
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    }
    // Runs after a failed test as well. Without the reset, the assignment in init would build the
    // new program while the old one still existed, because make_unique finishes before the old
    // object is deleted.
    void cleanup() { program_.reset(); }

    void keyboard_hasAllButtonsWithTheTableCaptions() {
        QCOMPARE(Form2->KeyButtons.size(), 111);
        int blanks = 0;
        for (int number = 1; number <= 111; ++number) {
            auto* button = qobject_cast<QPushButton*>(KeyButton(number));
            QVERIFY(button);
            // A button without a table entry yields null here and counts as a blank, which must
            // show no caption.
            const KeyEntry* key = KeyForButton("Button" + std::to_string(number));
            QCOMPARE(button->text().toStdString(), key ? std::string(key->Caption) : "");
            // Blanks stay enabled like the rest, so a click does reach them and has to be ignored
            // by the picker itself.
            QVERIFY(button->isEnabled());
            if (!key) ++blanks;
        }
        // With 111 buttons this leaves 88 that stand for a key. Giving a blank button a table
        // entry changes this count.
        QCOMPARE(blanks, 23);
    }

    // Buttons are 30 x 30 unless the row says otherwise.
    void keyboard_places_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QRect>("place");
        // Names the data row after its button, so a failure tells which one moved. The main block
        // ends at x = 510 in its rows: Button27 is 424 + 86, Button66 is 408 + 102, Button74 is
        // 464 + 46. Buttons that have no row here are held in place only by the overlap test.
        const auto row = [](int number, int left, int top, int width = 30, int height = 30) {
            QTest::addRow("Button%d", number) << number << QRect(left, top, width, height);
        };
        row(1, 8, 16);
        row(2, 80, 16);
        row(6, 232, 16);
        row(13, 480, 16);
        row(14, 8, 64);
        row(24, 328, 64);
        row(26, 392, 64);
        row(27, 424, 64, 86);
        row(28, 8, 96, 53);
        row(40, 416, 96);
        // Spans two rows: 94 + 64 = 158, the lower edge of the row at 128 with height 30. Its top
        // meets the bottom of Button27 without overlapping, since a QRect at 64 with height 30 has
        // its last pixel row at 93.
        row(75, 456, 94, 54, 64);
        row(41, 8, 128, 61);
        row(52, 392, 128);
        row(53, 424, 128);
        row(54, 8, 160, 46);
        row(56, 88, 160);
        row(65, 376, 160);
        row(66, 408, 160, 102);
        row(67, 8, 190, 46);
        row(68, 56, 190, 46);
        row(70, 152, 190, 166);
        row(73, 416, 190, 46);
        row(74, 464, 190, 46);
        row(76, 536, 14);
        row(78, 600, 14, 33);
        row(81, 600, 62);
        row(84, 600, 94);
        row(85, 568, 158);
        row(86, 536, 190);
        row(88, 600, 190);
        row(89, 648, 62);
        row(92, 744, 62);
        row(96, 744, 94, 30, 62);
        row(99, 712, 126);
        row(103, 744, 158, 30, 62);
        row(104, 648, 190, 0);
        row(105, 648, 190, 62);
        row(106, 712, 190);
        // the mouse keys, above the keypad
        row(107, 648, 4, 40, 24);
        row(108, 691, 4, 40, 24);
        row(109, 734, 4, 40, 24);
        row(110, 648, 31, 62, 24);
        row(111, 712, 31, 62, 24);
    }
    void keyboard_places() {
        QFETCH(int, number);
        QFETCH(QRect, place);
        QCOMPARE(KeyButton(number)->geometry(), place);
    }

    void keyboard_keysDoNotOverlapExceptTheZeroWidthBlank() {
        for (int a = 1; a <= 111; ++a) {
            // Starting at a + 1 compares each pair once and never a button with itself.
            for (int b = a + 1; b <= 111; ++b) {
                const QRect first = KeyButton(a)->geometry();
                const QRect second = KeyButton(b)->geometry();
                QVERIFY2(!first.intersects(second),
                         qPrintable(QStringLiteral("Button%1 and Button%2").arg(a).arg(b)));
            }
        }
        // Button104 has no width, so it intersects nothing, but lies below "0".
        QCOMPARE(Form2->childAt(650, 200), KeyButton(105));
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("visible");
        QTest::newRow("RadioGroup1") << "RadioGroup1" << QRect(8, 224, 361, 49) << "" << 11 << true;
        // Hidden at the start, as is Edit1, because both belong to mode 1 and the picker opens in
        // mode 0.
        QTest::newRow("CheckBox1")
            << "CheckBox1" << QRect(384, 240, 89, 17) << "nur ans Team" << 11 << false;
        QTest::newRow("Edit1") << "Edit1" << QRect(480, 238, 281, 21) << "Hallo Leute" << 11
                               << false;
        QTest::newRow("BitBtn2") << "BitBtn2" << QRect(488, 272, 145, 33)
                                 << "Script eintragen lassen" << 11 << true;
        QTest::newRow("BitBtn1") << "BitBtn1" << QRect(640, 272, 113, 33) << "Zurück" << 11 << true;
        QTest::newRow("Label2") << "Label2" << QRect(72, 288, 175, 24)
                                << "aktuelle Tastenwahl :" << 19 << true;
        QTest::newRow("Bevel1") << "Bevel1" << QRect(304, 280, 140, 40) << "" << 11 << true;
        QTest::newRow("Label3") << "Label3" << QRect(496, 308, 247, 13)
                                << "Tastenwerk – Kaufscripts auf eine Taste" << 11 << true;
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(bool, visible);
        QWidget* control = Find(Form2, name);
        QCOMPARE(control->geometry(), place);
        // Stays empty for a control that is none of the three kinds below, which is why
        // RadioGroup1 and Bevel1 expect an empty text. QString treats null and empty as equal.
        QString shown;
        if (auto* c = qobject_cast<QLineEdit*>(control)) shown = c->text();
        if (auto* c = qobject_cast<QAbstractButton*>(control)) shown = c->text();
        if (auto* c = qobject_cast<QLabel*>(control)) shown = c->text();
        QCOMPARE(shown, text);
        QCOMPARE(control->font().pixelSize(), pixels);
        QCOMPARE(control->isVisible(), visible);
    }

    void controls_startStateOfDisplayModeAndButtons() {
        QCOMPARE(Form2->Label1->text(), QString());
        // The position before any key is chosen. Choosing a key re-centres the label, so the
        // blank-key test uses this same point to show that nothing has touched it.
        QCOMPARE(Form2->Label1->pos(), QPoint(344, 288));
        QCOMPARE(Form2->Label1->height(), 24);
        QCOMPARE(Form2->Label1->font().pixelSize(), 19);
        QCOMPARE(Form2->RadioGroup1->ItemIndex(), 0);
        QCOMPARE(Form2->RadioGroup1->Item(0)->text(),
                 QStringLiteral("gewähltes Kaufscript binden"));
        QCOMPARE(Form2->RadioGroup1->Item(1)->text(), QStringLiteral("Spruch binden"));
        QCOMPARE(Form2->RadioGroup1->title(), QString());
        QVERIFY(Form2->BitBtn2->isDefault());
        QVERIFY(!Form2->BitBtn2->icon().isNull());
        QVERIFY(!Form2->BitBtn1->icon().isNull());
        QCOMPARE(Form2->Label3->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(!Form2->CheckBox1->isChecked());
    }

    // What the display shows and which key name the bind gets.
    void choosingKeys_data() {
        QTest::addColumn<QList<int>>("pressed");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("keyName");
        // On a German keyboard z and y have swapped places compared with a US one. The display
        // follows the caption, while the bind gets the name of the other letter.
        QTest::newRow("z is y") << QList<int>{34} << "z"
                                << "y";
        QTest::newRow("y is z") << QList<int>{56} << "y"
                                << "z";
        QTest::newRow("left Shift") << QList<int>{54} << "Shift"
                                    << "SHIFT";
        QTest::newRow("right Shift") << QList<int>{66} << "Shift"
                                     << "SHIFT";
        QTest::newRow("left Strg") << QList<int>{67} << "Strg"
                                   << "CTRL";
        QTest::newRow("right Strg") << QList<int>{74} << "Strg"
                                    << "CTRL";
        QTest::newRow("arrow up") << QList<int>{85} << "Pfeil rauf"
                                  << "UPARROW";
        QTest::newRow("keypad 0") << QList<int>{105} << "0 (Keypad)"
                                  << "KP_INS";
        QTest::newRow("keypad Enter") << QList<int>{103} << "Enter (Keypad)"
                                      << "KP_ENTER";
        QTest::newRow("mouse 3") << QList<int>{107} << "Maus 3"
                                 << "MOUSE3";
        QTest::newRow("mouse 4") << QList<int>{108} << "Maus 4"
                                 << "MOUSE4";
        QTest::newRow("mouse 5") << QList<int>{109} << "Maus 5"
                                 << "MOUSE5";
        QTest::newRow("wheel up") << QList<int>{110} << "Rad hoch"
                                  << "MWHEELUP";
        QTest::newRow("wheel down") << QList<int>{111} << "Rad runter"
                                    << "MWHEELDOWN";
        QTest::newRow("twice the same") << QList<int>{2, 2} << "F1"
                                        << "F1";
        QTest::newRow("the last one counts") << QList<int>{2, 70} << "Leertaste"
                                             << "SPACE";
        // A blank pressed after a real key must neither clear nor replace the earlier choice.
        QTest::newRow("blank Esc after F2") << QList<int>{3, 1} << "F2"
                                            << "F2";
        QTest::newRow("blank Button104 after F2") << QList<int>{3, 104} << "F2"
                                                  << "F2";
        QTest::newRow("blank Ö after F2") << QList<int>{3, 51} << "F2"
                                          << "F2";
    }
    void choosingKeys() {
        QFETCH(QList<int>, pressed);
        QFETCH(QString, display);
        QFETCH(QString, keyName);
        // click() needs no mouse position, so it also works for Button104, which has no width to
        // hit. The key is taken over at each press, without BitBtn2.
        for (int number : pressed) qobject_cast<QPushButton*>(KeyButton(number))->click();
        QCOMPARE(Form2->Label1->text(), display);
        QCOMPARE(QString::fromStdString(program_->State().BoundKey), keyName);
        // Sized to its text and centred on its box: 374 - (width div 2), top unchanged.
        const QFontMetrics metrics(Form2->Label1->font());
        // Measured with the label's own font, so the limits hold for whichever font is installed.
        // Up to four pixels of slack are allowed.
        QVERIFY(Form2->Label1->width() >= metrics.horizontalAdvance(display));
        QVERIFY(Form2->Label1->width() <= metrics.horizontalAdvance(display) + 4);
        // 374 is the middle of Bevel1: 304 + 140 / 2. The division drops the remainder, so a label
        // 41 wide starts at 374 - 20 = 354.
        QCOMPARE(Form2->Label1->pos(), QPoint(374 - Form2->Label1->width() / 2, 288));
    }

    void blankKeys_beforeAnyKey_leaveTheDisplayEmptyAndInPlace() {
        // No key has been chosen yet, so a picker that took over an empty caption would show up in
        // the position: centring an empty label would move it from 344 towards 374.
        for (int number : {1, 14, 52, 55, 68, 71, 76, 89, 104}) {
            QTest::mouseClick(KeyButton(number), Qt::LeftButton, {}, QPoint(0, 0));
        }
        QCOMPARE(Form2->Label1->text(), QString());
        QCOMPARE(Form2->Label1->pos(), QPoint(344, 288));
        QCOMPARE(program_->State().BoundKey, std::string());
    }

    void modeSwitch_showsAndHidesTheChatControlsKeepingTheirContents() {
        ChooseMode(1);
        QVERIFY(Form2->CheckBox1->isVisible());
        QVERIFY(Form2->Edit1->isVisible());
        Form2->Edit1->setText(QStringLiteral("Deckung!"));
        QTest::mouseClick(Form2->CheckBox1, Qt::LeftButton);
        // Switching away may only hide the two controls. Their contents are compared after the way
        // back, so a reset in either direction would be noticed.
        ChooseMode(0);
        QVERIFY(!Form2->CheckBox1->isVisible());
        QVERIFY(!Form2->Edit1->isVisible());
        ChooseMode(1);
        QCOMPARE(Form2->Edit1->text(), QStringLiteral("Deckung!"));
        QVERIFY(Form2->CheckBox1->isChecked());
    }

    // The longest text that others see whole after "say ".
    void chatField_takesNoMoreThanTheGameCanSay() {
        ChooseMode(1);
        // The field starts with "Hallo Leute", whose 11 characters would count towards the limit
        // and leave room for only 93 of the typed ones.
        Form2->Edit1->clear();
        // Types six characters more than the 104 that fit; the surplus must be dropped.
        QTest::keyClicks(Form2->Edit1, QString(110, QLatin1Char('x')));
        QCOMPARE(Form2->Edit1->text(), QString(104, QLatin1Char('x')));
    }

    void choices_surviveZurueckAndReopening() {
        qobject_cast<QPushButton*>(KeyButton(4))->click();
        Form2->RadioGroup1->SetItemIndex(1);
        Form2->Edit1->setText(QStringLiteral("gg"));
        Form2->CheckBox1->setChecked(true);
        // Leaves by BitBtn1 and returns by the same button that init uses. The program keeps
        // running in between, so the choices have to survive in it.
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QCOMPARE(Form2->Label1->text(), QStringLiteral("F3"));
        QCOMPARE(program_->State().BoundKey, std::string("F3"));
        QCOMPARE(Form2->RadioGroup1->ItemIndex(), 1);
        QVERIFY(Form2->Edit1->isVisible());
        QCOMPARE(Form2->Edit1->text(), QStringLiteral("gg"));
        QVERIFY(Form2->CheckBox1->isChecked());
    }

    void tabOrder_keysByNumberThen106Before105ThenTheMouseKeysTheButtonsAndChatControls() {
        // Qt reports a focus widget only for the active window, so FocusName() would return an
        // empty string without this.
        QVERIFY(Activate(Form2));
        QCOMPARE(FocusName(), QStringLiteral("Button1"));
        // Tab skips hidden widgets, so mode 1 is needed to bring Edit1 and CheckBox1 into the
        // chain.
        Form2->RadioGroup1->SetItemIndex(1);
        QStringList expected;
        for (int number = 1; number <= 104; ++number)
            expected << QStringLiteral("Button%1").arg(number);
        expected << "Button106"
                 << "Button105";
        for (int number = 107; number <= 111; ++number)
            expected << QStringLiteral("Button%1").arg(number);
        // Button1 at the end proves that the chain closes. RadioGroup1 stands here once, so the
        // test fails if both of its items become separate tab stops.
        expected << "BitBtn1"
                 << "BitBtn2"
                 << "Edit1"
                 << "CheckBox1"
                 << "RadioGroup1"
                 << "Button1";
        QStringList seen{FocusName()};
        // Starts at 1 because seen already holds the starting point. The list has 104 + 2 + 5 + 6
        // = 117 names, which takes 116 presses of Tab.
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << FocusName();
        }
        QCOMPARE(seen, expected);
    }

    // Enter in the chat field, on "nur ans Team" or in the mode group means
    // "Script eintragen lassen"; with no key chosen that is the workflow's message.
    void enter_outsideButtonsRunsTheDefaultButton_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Edit1") << "Edit1";
        QTest::newRow("CheckBox1") << "CheckBox1";
        QTest::newRow("RadioGroup1") << "RadioGroup1";
    }
    void enter_outsideButtonsRunsTheDefaultButton() {
        QFETCH(QString, name);
        QVERIFY(Activate(Form2));
        // Edit1 and CheckBox1 are hidden in mode 0 and could not take the focus.
        Form2->RadioGroup1->SetItemIndex(1);
        QWidget* target =
            name == QLatin1String("RadioGroup1") ? Form2->RadioGroup1->Item(1) : Find(Form2, name);
        target->setFocus();
        // Must exist before the key press: a modal box runs its own event loop, so keyClick
        // returns only once the box has been closed.
        ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
        QTest::keyClick(target, Qt::Key_Return);
        // Exactly one box: Enter must not be handled twice, by the control and again by the
        // default button.
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, kNoKeyYet);
        QVERIFY(Form2->isVisible());
    }

    void enterAndSpace_onAFocusedKeyChooseIt_realKeysAndEscChooseNothing() {
        QVERIFY(Activate(Form2));
        // An empty script, since no box is expected at all; the count is checked at the end.
        ModalScript boxes({});
        QTest::keyClick(Form2, Qt::Key_F5);
        QTest::keyClick(Form2, Qt::Key_Q);
        // Escape closes a QDialog by default, so the check for visibility below guards against
        // that.
        QTest::keyClick(Form2, Qt::Key_Escape);
        QCOMPARE(Form2->Label1->text(), QString());
        QVERIFY(Form2->isVisible());

        KeyButton(29)->setFocus();  // "q"
        QTest::keyClick(KeyButton(29), Qt::Key_Space);
        QCOMPARE(Form2->Label1->text(), QStringLiteral("q"));
        KeyButton(11)->setFocus();  // "F10"
        // Return must act on the focused key and not on the default button BitBtn2; otherwise the
        // display would still read "q".
        QTest::keyClick(KeyButton(11), Qt::Key_Return);
        QCOMPARE(Form2->Label1->text(), QStringLiteral("F10"));
        QCOMPARE(program_->State().BoundKey, std::string("F10"));
        QCOMPARE(boxes.seen.size(), 0);
    }

private:
    // Owns the running program; null outside the span from init to cleanup.
    std::unique_ptr<RunningProgram> program_;
};

// Supplies main() with the QApplication that widgets need. The .moc file has to be included after
// the class because a Q_OBJECT class defined in a .cpp file gets its generated code that way.
QTEST_MAIN(KeyPickerTest)
#include "key_picker_test.moc"
