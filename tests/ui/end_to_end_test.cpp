// Whole roads through the real windows and the real core into a temporary game folder, with
// the real boxes answered as a user answers them.
#include "tests/ui/alias_block_bytes.h"
#include "tests/ui/modal_script.h"
#include "tests/ui/running_program.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tastenwerk;

namespace {

// The first line of the message after a successful pass. The tests append a line break and the
// sentence that names the key, what it now does and the file.
const QString kThanks = QStringLiteral("War mir ein Vergnügen!");
// Each item is "buy" and two menu choices, which are the digits of its number in the list: 43 M4A1
// gives ms4; ms3 and 82 Panzerung + Helm gives ms8; ms2. The grenades follow as 83 twice, 84 and
// 85. The four zu at the end close the line; zu and the ms names are aliases from kAliasBlock.
const QByteArray kRoadBind =
    "bind \"F1\" \"buy; ms4; ms3; buy; ms8; ms2; buy; ms8; ms3; buy; ms8; ms3; buy; ms8; ms4; buy; "
    "ms8; ms5; zu; zu; zu; zu;\"\r\n";
const QByteArray kConfig =
    "bind \"w\" \"+forward\"\r\nbind \"F2\" \"say hi\"\r\nname \"Spieler\"\r\n";

// Picks an item from a slot's opened list with the mouse.
void PickFromList(QComboBox* slot, const QString& label) {
    // The list must be open before its rows have a place on the screen to click.
    slot->showPopup();
    QAbstractItemView* list = slot->view();
    // The label has to match an item's text exactly, since findText() gives -1 for an unknown one
    // and the index is then invalid.
    const QModelIndex item = list->model()->index(slot->findText(label), 0);
    // Scrolling comes before visualRect(), which measures in viewport coordinates: a row further
    // down the list would lie outside the area that can be clicked.
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
}

// The texts in the order the boxes appeared. Comparing the whole list also fails on a box too many
// or too few.
QStringList Texts(const QList<ModalScript::Seen>& seen) {
    QStringList texts;
    for (const ModalScript::Seen& box : seen) texts << box.text;
    return texts;
}

}  // namespace

// QtTest runs each private slot as a test, with init() before and cleanup() after it, and again
// for each row of a slot that has a _data partner. No test therefore sees the windows or files of
// another.
class EndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The program has to exist before Form1 is touched on the next line.
        program_ = std::make_unique<RunningProgram>();
        Form1->move(30, 20);  // the user's place for the main window
    }
    // QtTest calls this after a failed test too, so the windows are gone before the next init().
    void cleanup() { program_.reset(); }

    void buyScript_theRoadWithTheMouse() {
        // The file must be there before the pass, which otherwise ends in an error box, as
        // missingConfig_showsTheErrorBoxWithTheFullPath shows.
        program_->WriteGameFile("config.cfg", kConfig);
        TypeInto(Form1->Edit2, program_->GameFolder());
        TypeInto(Form1->ComboBox1->lineEdit(), QStringLiteral("43 M4A1"));
        PickFromList(Form1->ComboBox2, QStringLiteral("82 Panzerung + Helm"));
        // One slot entry that stands for four purchases: two Blendgranaten, one Granate and one
        // Rauchgranate.
        PickFromList(Form1->ComboBox3, QStringLiteral("alle Granaten"));
        // Makes sure that the click in the list really took, before the rest of the road depends
        // on it.
        QCOMPARE(Form1->ComboBox2->currentText(), QStringLiteral("82 Panzerung + Helm"));

        // Opens the key picker, Form2. Key(2) on the next line is F1.
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QTest::mouseClick(Key(2), Qt::LeftButton);
        // The answers are laid out before the click because the box opens and is answered while
        // mouseClick() is still running.
        ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
        QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);

        QCOMPARE(
            Texts(boxes.seen),
            QStringList{kThanks +
                        QStringLiteral("\nF1 kauft jetzt: M4A1, Panzerung + Helm, Blendgranate, "
                                       "Blendgranate, Granate, Rauchgranate (in config.cfg)")});
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Tastenwerk 2.2"));
        QCOMPARE(boxes.forcedClosures, 0);
        // The old lines stay as they were, byte for byte, and the bind is added at the end.
        QCOMPARE(program_->ReadGameFile("config.cfg"), kConfig + kRoadBind);
        QCOMPARE(program_->ReadGameFile("autoexec.cfg"), kAliasBlock);
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form1->isVisible());
        // After a buy script the main window comes back where the user had put it in init().
        QCOMPARE(Form1->pos(), QPoint(30, 20));
    }

    // A folder of version 1.6: the same road writes the direct buy commands.
    void buyScript_theRoadInAVersion16Folder() {
        // The version line in this file is what turns the menu choices into direct commands.
        // Without it the same road gives kRoadBind.
        program_->WriteGameFile("liblist.gam",
                                "game \"Counter-Strike\"\r\nversion \"1.6\"\r\n"
                                "type \"multiplayer_only\"\r\n");
        program_->WriteGameFile("config.cfg", kConfig);
        TypeInto(Form1->Edit2, program_->GameFolder());
        TypeInto(Form1->ComboBox1->lineEdit(), QStringLiteral("43 M4A1"));
        PickFromList(Form1->ComboBox2, QStringLiteral("82 Panzerung + Helm"));
        PickFromList(Form1->ComboBox3, QStringLiteral("alle Granaten"));

        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QTest::mouseClick(Key(2), Qt::LeftButton);
        ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
        QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);

        QCOMPARE(
            Texts(boxes.seen),
            QStringList{kThanks +
                        QStringLiteral("\nF1 kauft jetzt: M4A1, Panzerung + Helm, Blendgranate, "
                                       "Blendgranate, Granate, Rauchgranate (in config.cfg)")});
        QCOMPARE(boxes.forcedClosures, 0);
        // One word per purchase, so flash stands twice, and the same four zu at the end as in
        // kRoadBind.
        QCOMPARE(program_->ReadGameFile("config.cfg"),
                 kConfig +
                     "bind \"F1\" \"m4a1; vesthelm; flash; flash; hegren; sgren; zu; zu; zu; "
                     "zu;\"\r\n");
        // The direct commands need no ms alias, but zu is still one, so the block is written here
        // as well.
        QCOMPARE(program_->ReadGameFile("autoexec.cfg"), kAliasBlock);
        QVERIFY(Form1->isVisible());
    }

    // Galil, Famas and the shield: refused in a folder of an older version, with the silencer
    // option unticked and the key picker still showing; bought in a 1.6 folder.
    void buyScript_itemsOfVersion16() {
        const QString refusal =
            QStringLiteral("Galil, Famas und Schild gibt es erst ab Version 1.6 des Spiels.");
        program_->WriteGameFile("config.cfg", kConfig);
        TypeInto(Form1->Edit2, program_->GameFolder());
        TypeInto(Form1->ComboBox1->lineEdit(), QStringLiteral("43 M4A1"));
        PickFromList(Form1->ComboBox2, QStringLiteral("41 Galil (ab 1.6)"));
        PickFromList(Form1->ComboBox3, QStringLiteral("88 Schild (ab 1.6)"));
        QCOMPARE(Form1->ComboBox3->currentText(), QStringLiteral("88 Schild (ab 1.6)"));
        // Ticked so that the refusal has something to untick.
        QTest::mouseClick(Form1->CheckBox2, Qt::LeftButton);
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QTest::mouseClick(Key(2), Qt::LeftButton);
        {
            // The braces end this script before the next one is made further down, so that each
            // answers its own box.
            ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
            QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
            QCOMPARE(Texts(boxes.seen), QStringList{refusal});
            QCOMPARE(boxes.seen[0].icon, QMessageBox::NoIcon);
            QCOMPARE(boxes.forcedClosures, 0);
        }
        // The refusal comes before anything is written: config.cfg keeps its bytes and
        // autoexec.cfg is not created.
        QCOMPARE(program_->ReadGameFile("config.cfg"), kConfig);
        QVERIFY(!QFile::exists(program_->GameFile("autoexec.cfg")));
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form1->CheckBox2->isChecked());

        // The version is read anew at each pass. The key picker is still open with F1 chosen and
        // the slots filled, so the same click now succeeds.
        program_->WriteGameFile("liblist.gam", "version \"1.6\"\r\n");
        ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
        QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
        QCOMPARE(
            Texts(boxes.seen),
            QStringList{kThanks +
                        QStringLiteral("\nF1 kauft jetzt: M4A1, Galil, Schild (in config.cfg)")});
        // Nothing but the three items and the closing zu: the silencer option was unticked by the
        // refusal and adds nothing.
        QCOMPARE(program_->ReadGameFile("config.cfg"),
                 kConfig + "bind \"F1\" \"m4a1; galil; shield; zu; zu; zu; zu;\"\r\n");
        QVERIFY(Form1->isVisible());
    }

    // The folder of the last pass that could read config.cfg is the folder field's text at the
    // next start; a pass that could not read it changes nothing, and nothing else is kept.
    void gameFolder_isRememberedFromThePassThatReadConfig() {
        // An empty config.cfg is enough, since what counts is that the pass can read it.
        program_->WriteGameFile("config.cfg", QByteArray());
        TypeInto(Form1->Edit2, program_->GameFolder());
        TypeInto(Form1->ComboBox1->lineEdit(), QStringLiteral("43 M4A1"));
        // Ticked only to show after the restart that options are not remembered.
        QTest::mouseClick(Form1->CheckBox1, Qt::LeftButton);
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QTest::mouseClick(Key(2), Qt::LeftButton);
        {
            ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
            QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
            QCOMPARE(
                Texts(boxes.seen),
                QStringList{kThanks + QStringLiteral("\nF1 kauft jetzt: M4A1 (in config.cfg)")});
        }

        program_->Restart();
        QCOMPARE(Form1->Edit2->text(), program_->GameFolder());
        // The slot shows its prompt again, although an item was typed into it before the restart.
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("wähle Gegenstand"));
        QVERIFY(!Form1->CheckBox1->isChecked());

        // A folder with a cstrike folder but no config.cfg in it.
        QTemporaryDir other;
        // With cstrike present, only the missing config.cfg can make this pass fail.
        QVERIFY(QDir(other.path()).mkdir(QStringLiteral("cstrike")));
        TypeInto(Form1->Edit2, QDir::toNativeSeparators(other.path()));
        // A buy script of no item is refused.
        TypeInto(Form1->ComboBox1->lineEdit(), QStringLiteral("43 M4A1"));
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QTest::mouseClick(Key(2), Qt::LeftButton);
        {
            ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
            QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
            QCOMPARE(boxes.seen.size(), 1);
            // The critical icon marks the error about the file. The refusals of a wrong choice
            // carry no icon.
            QCOMPARE(boxes.seen[0].icon, QMessageBox::Critical);
        }
        program_->Restart();
        // Still the first folder, although the field held the other one when the program ended.
        QCOMPARE(Form1->Edit2->text(), program_->GameFolder());
    }

    void buyScript_theRoadWithTheKeyboardAlone() {
        program_->WriteGameFile("config.cfg", QByteArray());
        // Key presses go to the focus widget, and there is one only while the window is active.
        QVERIFY(Activate(Form1));
        // The focus widget is asked for again after the typing and at each call, because every Tab
        // moves it on. The Tab at the end leaves the caller on the next field.
        const auto type = [](const QString& text) {
            TypeInto(QApplication::focusWidget(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        };
        type(QStringLiteral("43 M4A1"));
        type(QStringLiteral("82 Panzerung + Helm"));
        type(QStringLiteral("alle Granaten"));
        // Passes over slots four to six, which stay without an item.
        for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        type(program_->GameFolder());  // Edit2 comes after the sixth slot
        // The Tab inside type() has already left Edit2; three more lead to Button4, as the next
        // line checks.
        for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form1->Button4);
        QTest::keyClick(Form1->Button4, Qt::Key_Space);

        QVERIFY(Activate(Form2));
        // The key picker opens with the focus on its first key, so one Tab reaches F1.
        QCOMPARE(QApplication::focusWidget(), Key(1));
        QTest::keyClick(Key(1), Qt::Key_Tab);
        QTest::keyClick(Key(2), Qt::Key_Space);  // F1
        // The limit ends the loop if the focus never arrives at BitBtn2, where the test would
        // otherwise hang.
        for (int i = 0; i < 120 && QApplication::focusWidget() != Form2->BitBtn2; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ModalScript boxes({ModalScript::Key(Qt::Key_Return, true)});
        QTest::keyClick(Form2->BitBtn2, Qt::Key_Return);

        QCOMPARE(
            Texts(boxes.seen),
            QStringList{kThanks +
                        QStringLiteral("\nF1 kauft jetzt: M4A1, Panzerung + Helm, Blendgranate, "
                                       "Blendgranate, Granate, Rauchgranate (in config.cfg)")});
        // config.cfg was empty, so the bind is the whole file. The bytes equal those of the road
        // with the mouse.
        QCOMPARE(program_->ReadGameFile("config.cfg"), kRoadBind);
        QCOMPARE(program_->ReadGameFile("autoexec.cfg"), kAliasBlock);
        QVERIFY(Form1->isVisible());
    }

    void chatLine_toTheTeamOnly_staysOnTheKeyPicker() {
        program_->WriteGameFile("config.cfg", kConfig);
        TypeInto(Form1->Edit2, program_->GameFolder());
        // The slot is filled although a chat line follows: in chat mode it must not find its way
        // into the bind.
        TypeInto(Form1->ComboBox1->lineEdit(), QStringLiteral("43 M4A1"));
        QTest::mouseClick(Form1->CheckBox2, Qt::LeftButton);
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QTest::mouseClick(Key(4), Qt::LeftButton);  // F3
        QRadioButton* chat = Form2->RadioGroup1->Item(1);
        // A radio button takes clicks only on its indicator and its text. The point near the left
        // edge hits the indicator however wide the widget is.
        QTest::mouseClick(chat, Qt::LeftButton, {}, QPoint(6, chat->height() / 2));
        // This tick makes the command say_team instead of say.
        QTest::mouseClick(Form2->CheckBox1, Qt::LeftButton);
        QVERIFY(Activate(Form2));
        TypeInto(Form2->Edit1, QStringLiteral("Grüße an alle"));
        ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
        // Return in the text field starts the pass just as a click on BitBtn2 does.
        QTest::keyClick(Form2->Edit1, Qt::Key_Return);

        QCOMPARE(
            Texts(boxes.seen),
            QStringList{kThanks +
                        QStringLiteral("\nF3 sagt jetzt dem Team: Grüße an alle (in config.cfg)")});
        // The game's files hold the text in the Windows code page.
        QCOMPARE(program_->ReadGameFile("config.cfg"), kConfig +
                                                           "bind \"F3\" \"say_team Gr\xfc\xdf"
                                                           "e an alle\"\r\n");
        // A chat line calls no alias.
        QCOMPARE(program_->ReadGameFile("autoexec.cfg"), QByteArray());
        // Unlike a buy script, a chat line leaves the user on the key picker. The silencer option
        // of the hidden main window is unticked all the same.
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form1->isVisible());
        QVERIFY(!Form1->CheckBox2->isChecked());
    }

    // An existing bind of the key: the question, and what each answer leaves in the files.
    void replace_data() {
        // An index into the list `answers` in replace(): 0 is Nein, 1 is Escape, 2 is Ja. Rows and
        // list must be changed together.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QStringList>("messages");
        const QString question = QStringLiteral(
            "Bind schon vorhanden! Willst du ersetzen lassen?\nF2 sagt jetzt: hi (aus config.cfg)");
        // Nein and Escape leave the same state: the file as it was, and no second box.
        QTest::newRow("Nein") << 0 << kConfig << QStringList{question};
        QTest::newRow("Escape") << 1 << kConfig << QStringList{question};
        // The old F2 line goes from its place in the middle and the new one is added at the end,
        // so the name line moves up to second place.
        QTest::newRow("Ja") << 2
                            << QByteArray(
                                   "bind \"w\" \"+forward\"\r\nname \"Spieler\"\r\nbind \"F2\" "
                                   "\"say Hallo Leute\"\r\n")
                            << QStringList{question,
                                           kThanks + QStringLiteral("\nF2 sagt jetzt: Hallo Leute "
                                                                    "(in config.cfg)")};
    }
    void replace() {
        QFETCH(int, answer);
        QFETCH(QByteArray, config);
        QFETCH(QStringList, messages);
        program_->WriteGameFile("config.cfg", kConfig);
        TypeInto(Form1->Edit2, program_->GameFolder());
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QTest::mouseClick(Key(3), Qt::LeftButton);  // F2, bound in line 2
        // Item 1 is the chat line. Its text is left as the window offers it, "Hallo Leute".
        Form2->RadioGroup1->SetItemIndex(1);
        const QList<ModalScript::Action> answers{ModalScript::Click(QStringLiteral("&Nein")),
                                                 ModalScript::Key(Qt::Key_Escape),
                                                 ModalScript::Click(QStringLiteral("&Ja"))};
        // Only the row "Ja" reaches the second box and uses the OK. In the other rows it is left
        // over, and the comparison of the texts shows that a single box came.
        ModalScript boxes({answers[answer], ModalScript::Click(QStringLiteral("OK"))});
        QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);

        QCOMPARE(Texts(boxes.seen), messages);
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Fehler"));
        QCOMPARE(boxes.forcedClosures, 0);
        QCOMPARE(program_->ReadGameFile("config.cfg"), config);
        // A chat line calls no alias.
        QVERIFY(!QFile::exists(program_->GameFile("autoexec.cfg")));
        QVERIFY(Form2->isVisible());
    }

    // The way back to the main window depends on the buy mode and not on whether something was
    // written. In chat mode the same answer leaves the key picker open, as replace() checks.
    void replaceAnsweredNein_inBuyMode_stillReturnsToTheMainWindow() {
        program_->WriteGameFile("config.cfg", kConfig);
        TypeInto(Form1->Edit2, program_->GameFolder());
        // A buy script of no item is refused.
        TypeInto(Form1->ComboBox1->lineEdit(), QStringLiteral("43 M4A1"));
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QTest::mouseClick(Key(3), Qt::LeftButton);
        ModalScript boxes({ModalScript::Click(QStringLiteral("&Nein"))});
        QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(program_->ReadGameFile("config.cfg"), kConfig);
        QVERIFY(Form1->isVisible());
        QCOMPARE(Form1->pos(), QPoint(30, 20));
    }

    // No config.cfg is written here. The pass must not create one, nor write the aliases before it
    // finds out.
    void missingConfig_showsTheErrorBoxWithTheFullPath() {
        TypeInto(Form1->Edit2, program_->GameFolder());
        TypeInto(Form1->ComboBox1->lineEdit(), QStringLiteral("43 M4A1"));
        QTest::mouseClick(Form1->CheckBox2, Qt::LeftButton);
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QTest::mouseClick(Key(2), Qt::LeftButton);
        ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
        QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);

        // The message names the path with the separators of the platform, so it is put together
        // with QDir::separator().
        const QString path = program_->GameFolder() + QDir::separator() + "cstrike" +
                             QDir::separator() + "config.cfg";
        QCOMPARE(Texts(boxes.seen), QStringList{"Datei " + path + " kann nicht geöffnet werden."});
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Tastenwerk 2.2"));
        QCOMPARE(boxes.seen[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes.seen[0].buttons, QStringList{"OK"});
        QVERIFY(!QFile::exists(program_->GameFile("config.cfg")));
        QVERIFY(!QFile::exists(program_->GameFile("autoexec.cfg")));
        QVERIFY(Form2->isVisible());
        // This error leaves the silencer option ticked, whereas the refusals of a choice untick
        // it.
        QVERIFY(Form1->CheckBox2->isChecked());
    }

    void noKeyYet_refusesAndUnticksTheSilencerWhileTheMainWindowIsHidden() {
        program_->WriteGameFile("config.cfg", kConfig);
        TypeInto(Form1->Edit2, program_->GameFolder());
        // The sixth slot alone is filled, so the missing key is the only thing to refuse.
        TypeInto(Form1->ComboBox6->lineEdit(), QStringLiteral("43 M4A1"));
        QTest::mouseClick(Form1->CheckBox2, Qt::LeftButton);
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
        QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
        QCOMPARE(Texts(boxes.seen),
                 QStringList{"Klicke bitte zuerst die Taste an, auf die du das Script legen "
                             "willst! Danke."});
        QCOMPARE(boxes.seen[0].icon, QMessageBox::NoIcon);
        QVERIFY(!Form1->CheckBox2->isChecked());
        // isVisible() would be false for anything in the hidden main window. isVisibleTo() asks
        // whether the box would show along with its window, so it must not have been hidden
        // itself.
        QVERIFY(Form1->CheckBox2->isVisibleTo(Form1));
        QVERIFY(Form2->isVisible());
        QCOMPARE(program_->ReadGameFile("config.cfg"), kConfig);
    }

    // Each mouse key as a user binds a chat line to it: the display, the bind line with the
    // key's name, and the key's tip at once.
    void mouseKeys_bindTheirNames_data() {
        // The key's number in the picker. The display is the German label on the key and in the
        // message, the name is what the game's file gets.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("Maus 3") << 107 << "Maus 3" << QByteArray("MOUSE3");
        QTest::newRow("Maus 4") << 108 << "Maus 4" << QByteArray("MOUSE4");
        QTest::newRow("Maus 5") << 109 << "Maus 5" << QByteArray("MOUSE5");
        QTest::newRow("Rad hoch") << 110 << "Rad hoch" << QByteArray("MWHEELUP");
        QTest::newRow("Rad runter") << 111 << "Rad runter" << QByteArray("MWHEELDOWN");
    }
    void mouseKeys_bindTheirNames() {
        QFETCH(int, number);
        QFETCH(QString, display);
        QFETCH(QByteArray, name);
        program_->WriteGameFile("config.cfg", kConfig);
        TypeInto(Form1->Edit2, program_->GameFolder());
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QCOMPARE(Key(number)->text(), display);
        // kConfig binds none of these keys, so the tip starts as unbound and the change at the end
        // comes from this pass.
        QCOMPARE(Key(number)->toolTip(), QStringLiteral("nicht belegt"));
        QTest::mouseClick(Key(number), Qt::LeftButton);
        QCOMPARE(Form2->Label1->text(), display);
        QRadioButton* chat = Form2->RadioGroup1->Item(1);
        QTest::mouseClick(chat, Qt::LeftButton, {}, QPoint(6, chat->height() / 2));
        ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
        QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);

        QCOMPARE(Texts(boxes.seen),
                 QStringList{kThanks + QStringLiteral("\n") + display +
                             QStringLiteral(" sagt jetzt: Hallo Leute (in config.cfg)")});
        QCOMPARE(program_->ReadGameFile("config.cfg"),
                 kConfig + "bind \"" + name + "\" \"say Hallo Leute\"\r\n");
        // The tip follows the pass at once, with the key picker still open and no restart in
        // between.
        QCOMPARE(Key(number)->toolTip(), QStringLiteral("sagt: Hallo Leute"));
    }

    // The key is chosen while the main window names a folder of an older game; the user then
    // types the folder of today's game, which holds SDL2: "+" is bound by its place there.
    void todaysGame_theFolderOfThePassNamesTheKey() {
        // An empty cstrike folder and no SDL2 library: a folder of the older kind.
        QTemporaryDir older;
        QVERIFY(QDir(older.path()).mkdir(QStringLiteral("cstrike")));
        TypeInto(Form1->Edit2, QDir::toNativeSeparators(older.path()));
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QTest::mouseClick(Key(40), Qt::LeftButton);  // "+"
        // Back to the main window without a pass. The chosen key is kept, since no key is clicked
        // after this.
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);

        program_->WriteGameFile("config.cfg", kConfig);
        // An empty file will do, as it is the name that marks today's game. It must lie in the
        // game folder itself, beside cstrike.
        QFile library(QDir(program_->GameFolder()).filePath(QStringLiteral("libSDL2-2.0.so.0")));
        QVERIFY(library.open(QIODevice::WriteOnly));
        library.close();
        TypeInto(Form1->Edit2, program_->GameFolder());
        TypeInto(Form1->ComboBox1->lineEdit(), QStringLiteral("43 M4A1"));
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
        QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);

        QCOMPARE(Texts(boxes.seen),
                 QStringList{kThanks + QStringLiteral("\n+ kauft jetzt: M4A1 (in config.cfg)")});
        // The key right of Ü on a German keyboard is ] on an American one, and that name goes into
        // the file, while the message still says "+". There is no liblist.gam, so the M4A1 is
        // bought through the menu.
        QCOMPARE(program_->ReadGameFile("config.cfg"),
                 kConfig + "bind \"]\" \"buy; ms4; ms3; zu; zu; zu; zu;\"\r\n");
        QVERIFY(Form1->isVisible());
    }

    // A slot text that is no item, and a buy script of no item, are refused by the real windows
    // before the replace question; a chat line binds beside a write-protected autoexec.cfg.
    void refusals_andAChatLineWithoutAutoexec() {
        program_->WriteGameFile("config.cfg", kConfig);
        TypeInto(Form1->Edit2, program_->GameFolder());
        TypeInto(Form1->ComboBox1->lineEdit(), QStringLiteral("43 M4A1"));
        // Typed in small letters and cut short, so it matches no entry of the list.
        TypeInto(Form1->ComboBox2->lineEdit(), QStringLiteral("82 panzerung"));
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        // The taken key shows the order of the checks: if the replace question came first, its
        // text would be the one seen.
        QTest::mouseClick(Key(3), Qt::LeftButton);  // F2, bound in config.cfg
        {
            ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
            QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
            QCOMPARE(Texts(boxes.seen),
                     QStringList{QStringLiteral("„82 panzerung“ ist kein Gegenstand. Wähle ihn aus "
                                                "der Liste oder lösche den Text.")});
        }
        QVERIFY(Form2->isVisible());
        // The refusal left the key picker open, so the way to the slots leads back through this
        // button.
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        // Both slots must be emptied, since one item left would make a buy script.
        for (QComboBox* slot : {Form1->ComboBox1, Form1->ComboBox2})
            TypeInto(slot->lineEdit(), QString());  // "-"
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        {
            ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
            QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
            QCOMPARE(Texts(boxes.seen),
                     QStringList{QStringLiteral(
                         "Wähle zuerst wenigstens einen Gegenstand für das Kaufscript.")});
        }
        // Checked once for both refusals: neither changed config.cfg or created autoexec.cfg.
        QCOMPARE(program_->ReadGameFile("config.cfg"), kConfig);
        QVERIFY(!QFile::exists(program_->GameFile("autoexec.cfg")));

        program_->WriteGameFile("autoexec.cfg", "echo x\r\n");
        const QString autoexec = program_->GameFile("autoexec.cfg");
        const QFile::Permissions permissions = QFile::permissions(autoexec);
        // Write-protected, so a pass that insisted on adding the aliases would fail here. A chat
        // line needs none and succeeds.
        QVERIFY(QFile::setPermissions(autoexec, QFile::ReadOwner | QFile::ReadUser));
        QTest::mouseClick(Key(4), Qt::LeftButton);  // F3, free
        QRadioButton* chat = Form2->RadioGroup1->Item(1);
        QTest::mouseClick(chat, Qt::LeftButton, {}, QPoint(6, chat->height() / 2));
        {
            ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
            QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
            QCOMPARE(Texts(boxes.seen),
                     QStringList{kThanks +
                                 QStringLiteral("\nF3 sagt jetzt: Hallo Leute (in config.cfg)")});
        }
        // Given back before the temporary folder is cleared, because Windows does not delete a
        // write-protected file.
        QFile::setPermissions(autoexec, permissions);
        QCOMPARE(program_->ReadGameFile("config.cfg"),
                 kConfig + "bind \"F3\" \"say Hallo Leute\"\r\n");
        QCOMPARE(program_->ReadGameFile("autoexec.cfg"), QByteArray("echo x\r\n"));
    }

    // Opening the key picker is enough to remove the file; no key is chosen and no pass runs.
    void keyPicker_deletesAStaleScriptDll() {
        program_->WriteGameFile("script.dll", "old");
        TypeInto(Form1->Edit2, program_->GameFolder());
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QVERIFY(!QFile::exists(program_->GameFile("script.dll")));
    }

private:
    // Set in init() and emptied in cleanup(), so it is never null inside a test.
    std::unique_ptr<RunningProgram> program_;
};

// Supplies main() with a QApplication, which the windows need. The .moc file below is included
// because the class with Q_OBJECT stands in a .cpp file and not in a header.
QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
