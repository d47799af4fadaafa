// The key picker for a folder of today's game (SDL2 beside its program) and of the older game:
// the German ö and ä keys, the chat field's length in the bytes the game gets, and the chat binds
// that today's server says to nobody, through the real windows and the real core on a temporary
// game folder.
#include "tests/ui/key_menu_driving.h"
#include "tests/ui/modal_script.h"
#include "tests/ui/running_program.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tastenwerk;

namespace {

constexpr int kF3 = 4, kF4 = 5, kOe = 51, kAe = 52;
const QString kBlankKey = QStringLiteral("leere Taste, wählt keine Taste");
const QString kTakeChatLine = QStringLiteral("Spruch übernehmen");

QString SdlPath(const RunningProgram& program) {
    return QDir(program.GameFolder()).filePath(QStringLiteral("SDL2.dll"));
}

void MakeTodaysGame(const RunningProgram& program, bool today) {
    QFile library(SdlPath(program));
    if (today) {
        QVERIFY(library.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(!library.exists() || library.remove());
    }
}

// Types `count` umlauts into the field, key by key.
void TypeUmlauts(QWidget* field, int count) {
    for (int i = 0; i < count; ++i)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Udiaeresis, QString(QChar(0xfc)),
                            Qt::NoModifier);
}

bool ChatEntryEnabled(QMenu* menu) {
    for (const QAction* action : menu->actions())
        if (action->text() == kTakeChatLine) return action->isEnabled();
    return false;
}

}  // namespace

class TodaysGameTest : public QObject {
    Q_OBJECT
private slots:
    void init() { program_ = std::make_unique<RunningProgram>(); }
    void cleanup() { program_.reset(); }

    // Today's game binds the German ö and ä keys as ; and ': they show with their binds and can
    // be chosen and bound. Once the folder holds the older game they are blank again, and the
    // display no longer shows one chosen before.
    void oeAndAe_showForTodaysGameOnly() {
        program_->WriteGameFile("config.cfg",
                                "bind \"SEMICOLON\" \"say oe\"\r\nbind \"'\" \"+duck\"\r\n");
        MakeTodaysGame(*program_, true);
        OpenPicker(*program_);
        QCOMPARE(Key(kOe)->text(), QStringLiteral("ö"));
        QCOMPARE(Key(kAe)->text(), QStringLiteral("ä"));
        QCOMPARE(Key(kOe)->toolTip(), QStringLiteral("sagt: oe"));
        QCOMPARE(Description(Key(kAe)), QStringLiteral("führt aus: +duck"));
        QTest::mouseClick(Key(kOe), Qt::LeftButton);
        QCOMPARE(Form2->Label1->text(), QStringLiteral("ö"));
        ChooseChatMode();
        Form2->Edit1->setText(QStringLiteral("gg"));
        ModalScript boxes(
            {ModalScript::Click(QStringLiteral("&Ja")), ModalScript::Click(QStringLiteral("OK"))});
        QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
        QCOMPARE(program_->ReadGameFile("config.cfg"),
                 QByteArray("bind \"'\" \"+duck\"\r\nbind \";\" \"say gg\"\r\n"));
        QCOMPARE(Key(kOe)->toolTip(), QStringLiteral("sagt: gg"));
        // Its menu acts on its bind.
        QMenu* menu = RightClick(kAe);
        QVERIFY(menu);
        menu->close();

        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);  // Zurück
        MakeTodaysGame(*program_, false);
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        for (int number : {kOe, kAe}) {
            QCOMPARE(Key(number)->text(), QString());
            QCOMPARE(Key(number)->toolTip(), QString());
            QCOMPARE(Description(Key(number)), kBlankKey);
        }
        QCOMPARE(Form2->Label1->text(), QString());
        QTest::mouseClick(Key(kAe), Qt::LeftButton);  // blank: chooses nothing
        QCOMPARE(Form2->Label1->text(), QString());
        QVERIFY(!RightClick(kOe));
    }

    // The field takes no more than others see whole: 104 bytes for everybody, 88 for the team,
    // counted as the folder's game gets them (two bytes an umlaut in today's game, one in the
    // older game's Windows-1252). Typed in the middle of a full text, nothing more goes in; a
    // text that the other mode allowed stays for the pass to refuse.
    void chatField_takesTheBytesOthersSeeWhole_data() {
        QTest::addColumn<bool>("today");
        QTest::addColumn<bool>("team");
        QTest::addColumn<int>("umlauts");
        QTest::newRow("today, everybody") << true << false << 52;
        QTest::newRow("today, the team") << true << true << 44;
        QTest::newRow("older, everybody") << false << false << 104;
        QTest::newRow("older, the team") << false << true << 88;
    }
    void chatField_takesTheBytesOthersSeeWhole() {
        QFETCH(bool, today);
        QFETCH(bool, team);
        QFETCH(int, umlauts);
        MakeTodaysGame(*program_, today);
        OpenPicker(*program_);
        ChooseChatMode();
        Form2->CheckBox1->setChecked(team);
        Form2->Edit1->clear();
        TypeUmlauts(Form2->Edit1, 120);
        QCOMPARE(Form2->Edit1->text(), QString(umlauts, QChar(0xfc)));
        Form2->Edit1->setCursorPosition(3);
        QTest::keyClicks(Form2->Edit1, QStringLiteral("ab"));
        QCOMPARE(Form2->Edit1->text(), QString(umlauts, QChar(0xfc)));
        QTest::keyClick(Form2->Edit1, Qt::Key_Backspace);
        QCOMPARE(Form2->Edit1->text().size(), umlauts - 1);
        if (!team) {
            Form2->Edit1->setText(QString(umlauts, QChar(0xfc)));
            QTest::mouseClick(Form2->CheckBox1, Qt::LeftButton);
            QCOMPARE(Form2->Edit1->text(), QString(umlauts, QChar(0xfc)));
            QTest::keyClick(Form2->Edit1, Qt::Key_End);
            QTest::keyClicks(Form2->Edit1, QStringLiteral("x"));
            QCOMPARE(Form2->Edit1->text(), QString(umlauts, QChar(0xfc)));
        }
    }

    // A chat bind in Windows-1252, which today's server says to nobody: the tip says so, and
    // "Spruch übernehmen" takes it back so that binding it again mends it. A chat bind with a
    // ';' runs as two commands: it is not taken back.
    void aChatBindSaidToNobody_isTakenBackAndMended() {
        program_->WriteGameFile("config.cfg",
                                "bind \"F3\" \"say_team Gr\xfc\xdf"
                                "e\"\r\nbind \"F4\" \"say hi;kill\"\r\n");
        MakeTodaysGame(*program_, true);
        OpenPicker(*program_);
        QCOMPARE(Key(kF3)->toolTip(),
                 QStringLiteral("sagt niemandem: Grüße (der Spruch steht nicht in UTF-8, das Spiel "
                                "verwirft ihn; übernimm ihn und binde ihn neu)"));
        QMenu* semicolon = RightClick(kF4);
        QVERIFY(semicolon);
        QVERIFY(!ChatEntryEnabled(semicolon));
        semicolon->close();
        QMenu* menu = RightClick(kF3);
        QVERIFY(menu);
        QVERIFY(ChatEntryEnabled(menu));
        Choose(menu, kTakeChatLine);
        QCOMPARE(Form2->Edit1->text(), QStringLiteral("Grüße"));
        QVERIFY(Form2->CheckBox1->isChecked());
        ModalScript boxes(
            {ModalScript::Click(QStringLiteral("&Ja")), ModalScript::Click(QStringLiteral("OK"))});
        QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
        QCOMPARE(
            program_->ReadGameFile("config.cfg"),
            QByteArray("bind \"F4\" \"say hi;kill\"\r\nbind \"F3\" \"say_team Gr\xc3\xbc\xc3\x9f"
                       "e\"\r\n"));
        QCOMPARE(Key(kF3)->toolTip(), QStringLiteral("sagt dem Team: Grüße"));
    }

    // A write-protected config.cfg that runs userconfig.cfg asks whether the bind may go at the
    // end of userconfig.cfg: "&Nein" writes nothing, "&Ja" writes it there.
    void aWriteProtectedConfig_asksForUserconfig() {
        const QByteArray config = "exec userconfig.cfg\r\n";
        program_->WriteGameFile("config.cfg", config);
        program_->WriteGameFile("userconfig.cfg", "echo hallo\r\n");
        QFile protectedConfig(
            QDir(program_->GameFolder()).filePath(QStringLiteral("cstrike/config.cfg")));
        QVERIFY(protectedConfig.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                               QFileDevice::ReadOther));
        OpenPicker(*program_);
        QTest::mouseClick(Key(kF3), Qt::LeftButton);
        ChooseChatMode();
        Form2->Edit1->setText(QStringLiteral("gg"));
        const QString question = QStringLiteral(
            "config.cfg ist schreibgeschützt. Soll der Bind am Ende von userconfig.cfg "
            "eingetragen werden? Das Spiel führt userconfig.cfg nach config.cfg aus.");
        {
            ModalScript boxes({ModalScript::Click(QStringLiteral("&Nein"))});
            QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
            QCOMPARE(boxes.seen.size(), 1);
            QCOMPARE(boxes.seen[0].text, question);
            QCOMPARE(program_->ReadGameFile("userconfig.cfg"), QByteArray("echo hallo\r\n"));
        }
        {
            ModalScript boxes({ModalScript::Click(QStringLiteral("&Ja")),
                               ModalScript::Click(QStringLiteral("OK"))});
            QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
            QCOMPARE(boxes.seen.size(), 2);
            QCOMPARE(program_->ReadGameFile("userconfig.cfg"),
                     QByteArray("echo hallo\r\nbind \"F3\" \"say gg\"\r\n"));
        }
        QCOMPARE(program_->ReadGameFile("config.cfg"), config);
        QVERIFY(protectedConfig.setPermissions(protectedConfig.permissions() |
                                               QFileDevice::WriteOwner));
    }

private:
    std::unique_ptr<RunningProgram> program_;
};

QTEST_MAIN(TodaysGameTest)
#include "todays_game_test.moc"
