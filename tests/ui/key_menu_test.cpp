// The menu of each key of the key picker: taking a key's buy list or chat line back into the
// windows, and freeing the key, through the real windows and the real core on a temporary game
// folder.
#include "core/system/running_game.h"
#include "tests/ui/alias_block_bytes.h"
#include "tests/ui/key_menu_driving.h"
#include "tests/ui/modal_script.h"
#include "tests/ui/running_program.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocumentFragment>

#include <utility>

using namespace tastenwerk;

namespace {

// The German texts the windows are expected to show, compared letter for letter. A changed caption
// in the program fails these tests until it is changed here too.
const QString kTakeBuyList = QStringLiteral("Kaufliste übernehmen");
const QString kTakeChatLine = QStringLiteral("Spruch übernehmen");
const QString kFree = QStringLiteral("Taste freigeben");
const QString kThanks = QStringLiteral("War mir ein Vergnügen!");
// What a slot shows while no item is chosen. The slot checks pad their expected lists with it up
// to the seven slots.
const QString kSlotStart = QStringLiteral("wähle Gegenstand");
const QString kUnbound = QStringLiteral("nicht belegt");

// The numbers of the key buttons used here.
constexpr int kF1 = 2, kF2 = 3, kF3 = 4, kF4 = 5, kQ = 29, kE = 31, kR = 32, kMouse4 = 108;

// Reads a tip as the user sees it, whether it was set as plain text or as HTML: "<b>x</b>" gives
// "x". The expected texts can so be written without markup. Qt::mightBeRichText only guesses from
// the text, so a plain tip that looks like a tag would be converted as well.
QString TipAsRead(const QWidget* button) {
    const QString tip = button->toolTip();
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

// Item 0 is the buy mode, item 1 the chat mode. The click goes six pixels in from the left edge,
// onto the mark, since the middle of a wide button with a short caption may lie outside the part
// that reacts.
void ChooseMode(int item) {
    QRadioButton* button = Form2->RadioGroup1->Item(item);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Each entry of the menu with whether it can be chosen.
QList<std::pair<QString, bool>> Entries(const QMenu* menu) {
    // The list keeps the menu's order, so one comparison checks the number of entries, their
    // order, their texts and their greying.
    QList<std::pair<QString, bool>> entries;
    for (const QAction* action : menu->actions())
        entries << std::pair(action->text(), action->isEnabled());
    return entries;
}

// All three entries are expected for every key; the flags only say which of them can be chosen. A
// key with a chat line gives (false, true, true), a key without a bind (false, false, false).
QList<std::pair<QString, bool>> EntriesFor(bool buyList, bool chatLine, bool bound) {
    return {{kTakeBuyList, buyList}, {kTakeChatLine, chatLine}, {kFree, bound}};
}

// The shown text of each slot in slot order, untouched slots included, so that a leftover from an
// earlier list shows up in the comparison.
QStringList SlotTexts() {
    QStringList texts;
    for (const QComboBox* slot : Form1->Slots()) texts << slot->currentText();
    return texts;
}

// The texts in the order the boxes appeared. Comparing the whole list also fails on a box too many
// or too few, and makes it certain that an index used afterwards exists.
QStringList Texts(const QList<ModalScript::Seen>& seen) {
    QStringList texts;
    for (const ModalScript::Seen& box : seen) texts << box.text;
    return texts;
}

// The game itself running from the folder: the tests' sleeper under the game's program name.
class RunningGame {
public:
    // Starts the program without waiting for it; Seen() does the waiting. The folder has to exist
    // already, and has to outlive this object, which removes its copy from there at the end.
    explicit RunningGame(const QString& gameFolder) {
#ifdef _WIN32
        program_ = QDir(gameFolder).filePath(QStringLiteral("hl.exe"));
#else
        program_ = QDir(gameFolder).filePath(QStringLiteral("hl_linux"));
#endif
        // QFile::copy takes the permissions along, so the copy can be executed, and it does not
        // overwrite a file that is already there.
        QFile::copy(QStringLiteral(TASTENWERK_SLEEPER), program_);
        process_.setWorkingDirectory(gameFolder);
        process_.start(program_, {});
        folder_ = QDir::toNativeSeparators(gameFolder).toStdString();
    }
    // The process has to be gone before its file can be removed, as Windows refuses to delete a
    // program in use. Removal is tried again for up to ten seconds, and a failure only warns, so
    // it does not turn a passed test into a failed one.
    ~RunningGame() {
        process_.kill();
        process_.waitForFinished();
        // Wine keeps the program in use a moment after it ended.
        if (!QTest::qWaitFor([this] { return QFile::remove(program_); }, 10000))
            qWarning("%s stays behind", qPrintable(program_));
    }
    // True once the core's own check finds the game in the folder, not merely once the process was
    // launched. If the start failed, the && ends it at once instead of polling for 20 seconds.
    bool Seen() const {
        return process_.waitForStarted() &&
               QTest::qWaitFor([this] { return GameRunsFromFolder(folder_); }, 20000);
    }

private:
    QString program_;
    // The folder with the system's own separators, in the form GameRunsFromFolder is asked with.
    std::string folder_;
    // Mutable because QProcess::waitForStarted is not const, while Seen() is.
    mutable QProcess process_;
};

}  // namespace

// Qt Test runs init(), one test function and cleanup() in turn, and does so again for each row
// that a function's _data twin adds. Each row therefore has its own program and writes its own
// files; nothing carries over from row to row.
class KeyMenuTest : public QObject {
    Q_OBJECT
private slots:
    void init() { program_ = std::make_unique<RunningProgram>(); }
    void cleanup() {
        // A failed QVERIFY or QCOMPARE leaves the test function at once, perhaps with a menu still
        // open. It is closed here before the windows under it go away.
        if (QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) menu->close();
        program_.reset();
    }

    // Every key has the three entries, each greyed where the key's bind at the next start gives
    // it nothing to do.
    void entries_followTheKeysBind_data() {
        // The column names and types have to match the QFETCH lines of the function below; Qt
        // looks them up by name while the test runs.
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("buyList");
        QTest::addColumn<bool>("chatLine");
        QTest::addColumn<bool>("bound");
        QTest::newRow("F1, a buy script") << kF1 << true << false << true;
        // Eight times flash needs eight slots and there are seven, so the list cannot be loaded
        // although it is a buy script. The key is bound all the same and can be freed.
        QTest::newRow("F2, a buy script of eight items") << kF2 << false << false << true;
        QTest::newRow("F3, a chat line") << kF3 << false << true << true;
        QTest::newRow("F4, a team chat line from userconfig.cfg") << kF4 << false << true << true;
        QTest::newRow("q, +jump") << kQ << false << false << true;
        QTest::newRow("Maus 4, a chat line") << kMouse4 << false << true << true;
        // config.cfg binds e to +use, but userconfig.cfg, executed from its last line, unbinds it.
        // The later command wins, so even freeing is greyed.
        QTest::newRow("e, unbound again") << kE << false << false << false;
        QTest::newRow("r, never bound") << kR << false << false << false;
    }
    void entries_followTheKeysBind() {
        QFETCH(int, number);
        QFETCH(bool, buyList);
        QFETCH(bool, chatLine);
        QFETCH(bool, bound);
        // The exec stands last, so whatever userconfig.cfg says about a key overrides the lines
        // above it.
        program_->WriteGameFile("config.cfg",
                                "bind \"F1\" \"buy; ms4; ms3; zu; zu; zu; zu;\"\r\n"
                                "bind \"F2\" \"flash; flash; flash; flash; flash; flash; flash; "
                                "flash; zu; zu; zu; zu;\"\r\n"
                                "bind \"F3\" \"say hallo\"\r\n"
                                "bind \"q\" \"+jump\"\r\n"
                                "bind \"e\" \"+use\"\r\n"
                                "bind \"MOUSE4\" \"say Maus\"\r\n"
                                "exec userconfig.cfg\r\n");
        program_->WriteGameFile("userconfig.cfg", "bind F4 \"say_team hinten\"\r\nunbind e\r\n");
        OpenPicker(*program_);
        QMenu* menu = RightClick(number);
        QVERIFY(menu != nullptr);
        QCOMPARE(Entries(menu), EntriesFor(buyList, chatLine, bound));
        // It opens where the mouse points, on the key.
        QVERIFY(menu->geometry().contains(Key(number)->mapToGlobal(Key(number)->rect().center()) +
                                          QPoint(1, 1)));
        menu->close();
    }

    // A buy script the program wrote comes back with its items, both options and its key, in
    // buy mode; the main window comes back as it was, and binding again writes the same command.
    void takeBuyList_ofAScriptItWrote_andBindItToAnotherKey() {
        // A bind that has nothing to do with the test, there to show that the pass leaves other
        // lines as they are.
        program_->WriteGameFile("config.cfg", "bind \"w\" \"+forward\"\r\n");
        TypeInto(Form1->Edit2, program_->GameFolder());
        // Four slots, but seven purchases: the grenade item alone stands for four. The M4A1 sits
        // in the second slot, which decides where the silencer option appears.
        const QStringList items = {QStringLiteral("12 Glock 18"), QStringLiteral("43 M4A1"),
                                   QStringLiteral("alle Granaten"),
                                   QStringLiteral("82 Panzerung + Helm")};
        for (int i = 0; i < items.size(); ++i)
            TypeInto(Form1->Slots()[static_cast<std::size_t>(i)]->lineEdit(), items[i]);
        QTest::mouseClick(Form1->CheckBox1, Qt::LeftButton);
        // Has to come after the items are typed: the silencer option is only shown while an M4A1
        // is among them.
        QTest::mouseClick(Form1->CheckBox2, Qt::LeftButton);
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QTest::mouseClick(Key(kF1), Qt::LeftButton);
        {
            // Nothing binds F1 yet, so no replace question comes, only the thanks. The script has
            // to exist before the click, because the click does not return until the modal box is
            // closed.
            ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
            QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
            QCOMPARE(Texts(boxes.seen),
                     QStringList{kThanks +
                                 QStringLiteral("\nF1 kauft jetzt: Glock 18, M4A1, Blendgranate, "
                                                "Blendgranate, Granate, Rauchgranate, Panzerung + "
                                                "Helm (in config.cfg)")});
        }
        const QByteArray config = program_->ReadGameFile("config.cfg");
        // The digits of an item are its menu steps: "12 Glock 18" gives ms1; ms2, "43 M4A1" gives
        // ms4; ms3, "82 Panzerung + Helm" gives ms8; ms2. Between them the grenade item writes 83
        // twice, then 84 and 85. After the four zu come the silencer (+attack2) and last the
        // knife, from slot3 back to slot1.
        const QByteArray command =
            "buy; ms1; ms2; buy; ms4; ms3; buy; ms8; ms3; buy; ms8; ms3; buy; ms8; ms4; buy; ms8; "
            "ms5; buy; ms8; ms2; zu; zu; zu; zu; +attack2; wait; -attack2; wait; slot3; wait; "
            "+attack; wait; -attack; wait; slot1;";
        // The new bind is added as a line of its own at the end, and the existing line keeps its
        // bytes.
        QCOMPARE(config, "bind \"w\" \"+forward\"\r\nbind \"F1\" \"" + command + "\"\r\n");

        // Another day: the program starts afresh, with the chat mode and another key chosen.
        program_->Restart();
        // A place the window would hardly take by itself, so that the position check further down
        // means something.
        Form1->move(40, 30);
        OpenPicker(*program_);
        // Key e and the chat mode are chosen so that both differ from what loading has to set: F1
        // and the buy mode.
        QTest::mouseClick(Key(kE), Qt::LeftButton);
        ChooseMode(1);
        QMenu* menu = RightClick(kF1);
        QVERIFY(menu != nullptr);
        Choose(menu, kTakeBuyList);

        QVERIFY(QTest::qWaitFor([] { return Form1->isVisible(); }));
        QVERIFY(!Form2->isVisible());
        QCOMPARE(Form1->pos(), QPoint(40, 30));
        // Four items and three untouched slots make the seven. The four grenade purchases have
        // been gathered into one item again.
        QCOMPARE(SlotTexts(), items + QStringList(3, kSlotStart));
        QVERIFY(Form1->CheckBox1->isChecked());
        QVERIFY(Form1->CheckBox2->isChecked());
        QVERIFY(Form1->CheckBox2->isVisible());
        // The silencer option stands in the row of the slot that holds the M4A1, here the second.
        QCOMPARE(Form1->CheckBox2->y(), Form1->ComboBox2->y());
        QCOMPARE(Form1->Edit2->text(), program_->GameFolder());
        QCOMPARE(Form2->Label1->text(), QStringLiteral("F1"));
        QCOMPARE(program_->State().BoundKey, std::string("F1"));
        QCOMPARE(Form2->RadioGroup1->ItemIndex(), 0);
        // The key picker is hidden by now, so isVisible() would be false for any of its controls.
        // isVisibleTo asks whether the chat field would show if the window did.
        QVERIFY(!Form2->Edit1->isVisibleTo(Form2));

        // No item or option is touched between loading and binding, so the second command can only
        // equal the first if loading lost nothing.
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QTest::mouseClick(Key(kF2), Qt::LeftButton);
        ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
        QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
        QCOMPARE(
            Texts(boxes.seen),
            QStringList{kThanks + QStringLiteral("\nF2 kauft jetzt: Glock 18, M4A1, Blendgranate, "
                                                 "Blendgranate, Granate, Rauchgranate, Panzerung + "
                                                 "Helm (in config.cfg)")});
        QCOMPARE(program_->ReadGameFile("config.cfg"),
                 config + "bind \"F2\" \"" + command + "\"\r\n");
    }

    // Scripts of version 1.6's form, and one the menus' form gives the same way: each comes
    // back with "alle Granaten" where it holds what that item writes, and the slots after the
    // list as at the start, whatever they held before.
    void takeBuyList_inEitherVersionsForm_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("knife");
        QTest::addColumn<bool>("silencer");
        // The first of the three flash stays a single item. The other two together with hegren and
        // sgren are exactly what "alle Granaten" writes and become that item. The knife part ends
        // with slot2 instead of slot1 and still counts as the knife option.
        QTest::newRow("1.6, all grenades and the pistol knife")
            << QByteArray(
                   "usp; flash; flash; flash; hegren; sgren; defuser; zu; zu; zu; zu; "
                   "slot3; wait; +attack; wait; -attack; wait; slot2;")
            << QStringList{QStringLiteral("11 USP"), QStringLiteral("83 Blendgranate"),
                           QStringLiteral("alle Granaten"), QStringLiteral("86 Defuse Kit")}
            << true << false;
        // The script holds the silencer commands but no M4A1: the option comes back ticked, though
        // its box stays hidden.
        QTest::newRow("1.6, items of 1.6 only and the silencer without an M4A1")
            << QByteArray(
                   "galil; famas; shield; nvgs; zu; zu; zu; zu; +attack2; wait; -attack2; "
                   "wait;")
            << QStringList{QStringLiteral("41 Galil (ab 1.6)"), QStringLiteral("41 Famas (ab 1.6)"),
                           QStringLiteral("88 Schild (ab 1.6)"),
                           QStringLiteral("87 Nachtsichtgerät")}
            << false << true;
        // Ten purchases that still fit: the last four become one item, which makes seven and fills
        // every slot. Items with one digit, such as "6 primary Ammo", take a single menu step.
        QTest::newRow("the menus, seven items")
            << QByteArray(
                   "buy; ms6; buy; ms7; buy; ms5; ms1; buy; ms3; ms5; buy; ms2; ms2; buy; "
                   "ms8; ms1; buy; ms8; ms3; buy; ms8; ms3; buy; ms8; ms4; buy; ms8; ms5; "
                   "zu; zu; zu; zu;")
            << QStringList{QStringLiteral("6 primary Ammo"), QStringLiteral("7 secondary Ammo"),
                           QStringLiteral("51 Püster"),      QStringLiteral("35 Uzi (UMP)"),
                           QStringLiteral("22 Shotgun"),     QStringLiteral("81 Panzerung"),
                           QStringLiteral("alle Granaten")}
            << false << false;
        // An empty list can be loaded too; it puts all seven slots back to their start text.
        QTest::newRow("nothing bought")
            << QByteArray("zu; zu; zu; zu;") << QStringList() << false << false;
    }
    void takeBuyList_inEitherVersionsForm() {
        QFETCH(QByteArray, command);
        QFETCH(QStringList, items);
        QFETCH(bool, knife);
        QFETCH(bool, silencer);
        // config.cfg binds F1 to a chat line and userconfig.cfg binds it again to the script, so
        // the entry has to follow the last bind and not the first.
        program_->WriteGameFile("config.cfg", "bind \"F1\" \"say alt\"\r\nexec userconfig.cfg\r\n");
        program_->WriteGameFile("userconfig.cfg", "bind \"F1\" \"" + command + "\"\r\n");
        // Every slot gets an item and the knife is ticked beforehand. A slot or tick that loading
        // forgot to reset would then be seen.
        for (QComboBox* slot : Form1->Slots())
            TypeInto(slot->lineEdit(), QStringLiteral("43 M4A1"));
        QTest::mouseClick(Form1->CheckBox1, Qt::LeftButton);
        OpenPicker(*program_);
        QMenu* menu = RightClick(kF1);
        QVERIFY(menu != nullptr);
        Choose(menu, kTakeBuyList);
        QVERIFY(QTest::qWaitFor([] { return Form1->isVisible(); }));
        // With four items three slots are padded, with seven none, and with the empty list all
        // seven.
        QCOMPARE(SlotTexts(), items + QStringList(7 - items.size(), kSlotStart));
        QCOMPARE(Form1->CheckBox1->isChecked(), knife);
        QCOMPARE(Form1->CheckBox2->isChecked(), silencer);
        QVERIFY(!Form1->CheckBox2->isVisible());  // no M4A1 among the items
    }

    // Chat lines come back into the chat field, decoded from the game's 8-bit text, in chat mode
    // with "nur ans Team" as the line says; the key picker stays.
    void takeChatLine_withUmlauts_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("team");
        QTest::newRow("say") << kF3 << QStringLiteral("Grüße an alle, 100 €") << false;
        QTest::newRow("say_team") << kF4 << QStringLiteral("hinten Ärger") << true;
    }
    void takeChatLine_withUmlauts() {
        QFETCH(int, number);
        QFETCH(QString, text);
        QFETCH(bool, team);
        // The game's bytes as Windows-1252: fc is ü, df is ß, c4 is Ä, and 80 is €, which Latin-1
        // does not have. The literal is split after df because the e that follows is itself a hex
        // digit and would be read as part of the escape.
        program_->WriteGameFile("config.cfg",
                                "bind \"F3\" \"say Gr\xfc\xdf"
                                "e an alle, 100 \x80\"\r\n"
                                "bind \"F4\" \"say_team hinten \xc4rger\"\r\n");
        OpenPicker(*program_);
        // The opposite of the line's team choice, so that the tick is seen to follow it.
        ChooseMode(1);
        // The tick is only within reach in the chat mode, hence the switch there first. Going back
        // to the buy mode afterwards makes loading switch the mode itself.
        if (!team) QTest::mouseClick(Form2->CheckBox1, Qt::LeftButton);
        ChooseMode(0);
        QMenu* menu = RightClick(number);
        QVERIFY(menu != nullptr);
        QCOMPARE(Entries(menu), EntriesFor(false, true, true));
        Choose(menu, kTakeChatLine);

        QCOMPARE(Form2->Edit1->text(), text);
        QCOMPARE(Form2->CheckBox1->isChecked(), team);
        QCOMPARE(Form2->RadioGroup1->ItemIndex(), 1);
        QVERIFY(Form2->Edit1->isVisible());
        QVERIFY(Form2->CheckBox1->isVisible());
        // Loading also chooses the key the line came from, as a click on it would.
        QCOMPARE(Form2->Label1->text(), Key(number)->text());
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form1->isVisible());
    }

    // The key's commands go from config.cfg and userconfig.cfg, each on its own; every other
    // command (with its own bytes, the blank after the ';' included), the alias block and the
    // chosen key stay, and the key's tip says it is free.
    void free_aKeyBoundInConfigAndInUserconfig() {
        const QByteArray userconfig =
            "bind F1 \"buy; ms4; ms3; buy; ms8; ms3; zu; zu; zu; zu;\"\r\n"
            "echo hallo\r\n";
        // F1 shares its line with a command for F2, so the line cannot simply be dropped whole.
        program_->WriteGameFile("config.cfg",
                                "bind \"w\" \"+forward\"\r\n"
                                "bind \"F1\" \"say alt\"; bind \"F2\" \"say zwei\"\r\n"
                                "name \"Spieler\"\r\n"
                                "exec userconfig.cfg\r\n");
        program_->WriteGameFile("userconfig.cfg", userconfig);
        program_->WriteGameFile("autoexec.cfg", kAliasBlock);
        OpenPicker(*program_);
        // Another key than the one to be freed is chosen, to show at the end that freeing does not
        // move the choice.
        QTest::mouseClick(Key(kE), Qt::LeftButton);
        // The same words serve twice: as the key's tip and inside the question, after "Sie ".
        const QString tip = QStringLiteral("kauft M4A1, Blendgranate (aus userconfig.cfg)");
        QCOMPARE(TipAsRead(Key(kF1)), tip);
        // Kept from before the change, so that F2's tip can be compared with itself afterwards.
        const QString f2 = TipAsRead(Key(kF2));

        QMenu* menu = RightClick(kF1);
        QVERIFY(menu != nullptr);
        QCOMPARE(Entries(menu), EntriesFor(true, false, true));
        ModalScript boxes(
            {ModalScript::Click(QStringLiteral("&Ja")), ModalScript::Click(QStringLiteral("OK"))});
        Choose(menu, kFree);

        QCOMPARE(Texts(boxes.seen),
                 (QStringList{QStringLiteral("Soll die Taste F1 frei werden? Sie ") + tip +
                                  ".\nF1 kauft jetzt: M4A1, Blendgranate (aus userconfig.cfg)",
                              QStringLiteral("Die Taste F1 ist jetzt frei.")}));
        // The question in the replace question's box, the answer in the information box.
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Fehler"));
        QCOMPARE(boxes.seen[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes.seen[0].buttons,
                 (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
        QCOMPARE(boxes.seen[1].title, QStringLiteral("Tastenwerk 2.2"));
        QCOMPARE(boxes.seen[1].icon, QMessageBox::NoIcon);
        QCOMPARE(boxes.forcedClosures, 0);
        // Only the F1 command and its semicolon are gone from the shared line; what is left starts
        // with the blank that stood before the F2 bind.
        QCOMPARE(program_->ReadGameFile("config.cfg"),
                 QByteArray("bind \"w\" \"+forward\"\r\n bind \"F2\" \"say zwei\"\r\n"
                            "name \"Spieler\"\r\nexec userconfig.cfg\r\n"));
        // Here the bind had a line to itself, and its line end goes with it, so no empty line
        // remains.
        QCOMPARE(program_->ReadGameFile("userconfig.cfg"), QByteArray("echo hallo\r\n"));
        QCOMPARE(program_->ReadGameFile("autoexec.cfg"), kAliasBlock);
        QCOMPARE(TipAsRead(Key(kF1)), kUnbound);
        QCOMPARE(TipAsRead(Key(kF2)), f2);
        QCOMPARE(Form2->Label1->text(), QStringLiteral("e"));
        QCOMPARE(program_->State().BoundKey, std::string("e"));
        QVERIFY(Form2->isVisible());

        // The menu is opened anew, and its entries have to follow the changed files: with no bind
        // left, all three are greyed.
        menu = RightClick(kF1);
        QVERIFY(menu != nullptr);
        QCOMPARE(Entries(menu), EntriesFor(false, false, false));
        menu->close();
    }

    // "&Nein", and a "&Ja" that the running game or a write-protected file refuses: no file
    // changes, and the key keeps its bind and its tip.
    void free_refusedOrAnsweredNo_changesNothing_data() {
        // An empty refusal means that only the question appears. Otherwise the refusal is the text
        // of a second box, which is answered with OK.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("&Nein") << QStringLiteral("&Nein") << QString();
        // The test function compares this row's name to decide whether to start the game. Renaming
        // it here alone would leave the game out.
        QTest::newRow("the game runs")
            << QStringLiteral("&Ja")
            << QStringLiteral(
                   "Half-Life läuft gerade aus diesem Ordner. Beende zuerst das Spiel: es schreibt "
                   "config.cfg beim Beenden neu, und die Änderung ginge dabei verloren.");
        // The write protection hangs on this refusal text, which the test function compares word
        // for word.
        QTest::newRow("userconfig.cfg write-protected")
            << QStringLiteral("&Ja") << QStringLiteral("Dateizugriff verweigert.");
    }
    void free_refusedOrAnsweredNo_changesNothing() {
        QFETCH(QString, answer);
        QFETCH(QString, refusal);
        const QByteArray config =
            "bind \"F1\" \"say alt\"\r\nbind \"w\" \"+forward\"\r\nexec userconfig.cfg\r\n";
        const QByteArray userconfig = "bind \"F1\" \"say neu\"\r\n";
        program_->WriteGameFile("config.cfg", config);
        program_->WriteGameFile("userconfig.cfg", userconfig);
        const QString protectedFile = program_->GameFile(QStringLiteral("userconfig.cfg"));
        // Remembered so that the protection can be lifted again after the attempt.
        const QFile::Permissions permissions = QFile::permissions(protectedFile);
        const bool writeProtect = refusal == QStringLiteral("Dateizugriff verweigert.");
        if (writeProtect)
            QVERIFY(QFile::setPermissions(protectedFile, QFile::ReadOwner | QFile::ReadUser));
        // Lives until the end of the test function, so the game runs during the whole attempt and
        // is ended before cleanup() lets go of the program.
        std::unique_ptr<RunningGame> game;
        if (QTest::currentDataTag() == QByteArray("the game runs")) {
            game = std::make_unique<RunningGame>(program_->GameFolder());
            // Without this wait the key could be freed before the core sees the game, and no
            // refusal would come.
            QVERIFY(game->Seen());
        }
        OpenPicker(*program_);
        const QString tip = QStringLiteral("sagt: neu (aus userconfig.cfg)");
        QMenu* menu = RightClick(kF1);
        QVERIFY(menu != nullptr);
        QList<ModalScript::Action> actions{ModalScript::Click(answer)};
        if (!refusal.isEmpty()) actions << ModalScript::Click(QStringLiteral("OK"));
        ModalScript boxes(actions);
        Choose(menu, kFree);
        // Lifted before the first check, because a failing check returns at once and would leave
        // the file protected.
        if (writeProtect) QFile::setPermissions(protectedFile, permissions);

        // The question comes in every row, also where the change is refused afterwards: the
        // refusal follows the answer.
        QStringList expected{QStringLiteral("Soll die Taste F1 frei werden? Sie ") + tip +
                             ".\nF1 sagt jetzt: neu (aus userconfig.cfg)"};
        if (!refusal.isEmpty()) expected << refusal;
        QCOMPARE(Texts(boxes.seen), expected);
        if (writeProtect) QCOMPARE(boxes.seen[1].icon, QMessageBox::Critical);
        QCOMPARE(boxes.forcedClosures, 0);
        // Both files bind F1 and only userconfig.cfg is protected, so this also shows that a
        // refused change is not carried out halfway, in config.cfg alone.
        QCOMPARE(program_->ReadGameFile("config.cfg"), config);
        QCOMPARE(program_->ReadGameFile("userconfig.cfg"), userconfig);
        QCOMPARE(TipAsRead(Key(kF1)), tip);
    }

    // The menu from the keyboard: the Menu key and Shift+F10 on the focused key open it over the
    // key, the arrow keys go from entry to entry, Enter chooses and Escape closes.
    void keyboard_opensAndChoosesFromTheMenu() {
        program_->WriteGameFile("config.cfg", "bind \"F3\" \"say per Tastatur\"\r\n");
        OpenPicker(*program_);
        // Keyboard focus belongs to the active window, so the picker is activated before a key
        // gets the focus.
        QVERIFY(Activate(Form2));
        Key(kF3)->setFocus();
        QTest::keyClick(Key(kF3), Qt::Key_Menu);
        QMenu* menu = OpenMenu();
        QVERIFY(menu != nullptr);
        QVERIFY(menu->geometry().contains(Key(kF3)->mapToGlobal(Key(kF3)->rect().center())));
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
        // Opening and closing the menu does not choose the key: the label is still empty. Only the
        // chat line taken further down sets it to F3.
        QCOMPARE(Form2->Label1->text(), QString());

        QTest::keyClick(Key(kF3), Qt::Key_F10, Qt::ShiftModifier);
        menu = OpenMenu();
        QVERIFY(menu != nullptr);
        QCOMPARE(Entries(menu), EntriesFor(false, true, true));
        // As in the classic look, a greyed entry is passed over but chooses nothing.
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction()->text(), kTakeBuyList);
        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction()->text(), kTakeChatLine);
        QTest::keyClick(menu, Qt::Key_Return);
        QCOMPARE(Form2->Edit1->text(), QStringLiteral("per Tastatur"));
        QCOMPARE(Form2->Label1->text(), QStringLiteral("F3"));

        // Shift+F10 on a key that nothing binds: every entry greyed.
        Key(kR)->setFocus();
        // With the whole menu greyed it still opens, so the keyboard gets the same answer as a
        // right click.
        QTest::keyClick(Key(kR), Qt::Key_F10, Qt::ShiftModifier);
        menu = OpenMenu();
        QVERIFY(menu != nullptr);
        QCOMPARE(Entries(menu), EntriesFor(false, false, false));
        QTest::keyClick(menu, Qt::Key_Escape);
    }

private:
    // Held by pointer because the test object outlives the single tests, while each of them needs
    // a program of its own.
    std::unique_ptr<RunningProgram> program_;
};

// Supplies main() with the application object the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(KeyMenuTest)
#include "key_menu_test.moc"
