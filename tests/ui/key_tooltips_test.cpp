// The key picker's tool tips and accessible descriptions: what each key does at the next game
// start, read from a temporary game folder whenever the picker is shown and after every pass.
#include "core/script/key_table.h"
#include "tests/ui/modal_script.h"
#include "tests/ui/running_program.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolTip>

using namespace tastenwerk;

namespace {

const QString kBought = QStringLiteral("kauft M4A1, Panzerung + Helm, Blendgranate");
const QString kThanks = QStringLiteral("War mir ein Vergnügen!");
const QString kQuestion = QStringLiteral("Bind schon vorhanden! Willst du ersetzen lassen?");
const QString kBlankKey = QStringLiteral("leere Taste, wählt keine Taste");

const QByteArray kMenuBuy = "buy; ms4; ms3; buy; ms8; ms2; buy; ms8; ms3; zu; zu; zu; zu;";
const QByteArray kDirectBuy = "m4a1; vesthelm; flash; zu; zu; zu; zu;";
const QByteArray kSilencerAndKnife =
    " +attack2; wait; -attack2; wait; slot3; wait; +attack; wait; -attack; wait; slot1;";

// Binds of every kind over autoexec.cfg, config.cfg, the files it runs and userconfig.cfg, in the
// order the game runs them. The unbindall in a.cfg clears what autoexec.cfg and config.cfg bound
// before its exec; b.cfg runs a.cfg again, which ends the loop; ../x.cfg lies outside cstrike/ and
// is not run.
void WriteBindsOfEveryKind(const RunningProgram& program) {
    program.WriteGameFile("config.cfg",
                          "bind \"F11\" \"say weg\"\r\n"
                          "exec a.cfg\r\n"
                          "bind \"F1\" \"" +
                              kMenuBuy +
                              "\"\r\n"
                              "bind \"F2\" \"" +
                              kMenuBuy + kSilencerAndKnife +
                              "\"\r\n"
                              "bind \"F3\" \"say Deckung!\"\r\n"
                              "bind \"F4\" \"say_team hinten links\"\r\n"
                              "bind \"F8\" \"say <b>fett</b>\"\r\n"
                              "bind \"e\" \"+use\"\r\n"
                              "bind \"q\" \"+jump\"\r\n"
                              "bind \"F9\" \"say alt\"\r\n"
                              "exec ../x.cfg\r\n"
                              "exec userconfig.cfg\r\n");
    program.WriteGameFile("a.cfg",
                          "bind \"F12\" \"say weg\"\r\nunbindall\r\nbind \"r\" \"say a\"\r\n"
                          "exec b.cfg\r\n");
    program.WriteGameFile("b.cfg", "bind \"t\" \"say b\"\r\nexec a.cfg\r\n");
    program.WriteGameFile("userconfig.cfg",
                          "bind \"F5\" \"" + kDirectBuy + "\"\r\n" + "bind \"F6\" \"" + kDirectBuy +
                              kSilencerAndKnife +
                              "\"\r\nunbind \"q\"\r\nbind \"F9\" \"say neu\"\r\n");
    program.WriteGameFile("autoexec.cfg", "bind \"F3\" \"say vorher\"\r\nexec c.cfg\r\n");
    program.WriteGameFile("c.cfg", "bind \"F7\" \"say zuerst\"\r\n");
    QFile outside(QDir(program.GameFolder()).filePath(QStringLiteral("x.cfg")));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.write("bind \"F10\" \"say draussen\"\r\n");
}

// What a user reads in a button's tool tip: markup is drawn, not shown.
QString TipAsRead(const QWidget* button) {
    const QString tip = button->toolTip();
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

}  // namespace

class KeyTooltipsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { program_ = std::make_unique<RunningProgram>(); }
    void cleanup() { program_.reset(); }

    void everyKey_showsWhatItDoes_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("F1, menu buy") << 2 << kBought;
        QTest::newRow("F2, menu buy, silencer and knife") << 3 << kBought;
        QTest::newRow("F5, direct buy") << 6 << kBought + " (aus userconfig.cfg)";
        QTest::newRow("F6, direct buy, silencer and knife")
            << 7 << kBought + " (aus userconfig.cfg)";
        QTest::newRow("F3, chat") << 4 << QStringLiteral("sagt: Deckung!");
        QTest::newRow("F4, team chat") << 5 << QStringLiteral("sagt dem Team: hinten links");
        QTest::newRow("F8, chat that looks like markup")
            << 9 << QStringLiteral("sagt: <b>fett</b>");
        QTest::newRow("e, a command") << 31 << QStringLiteral("führt aus: +use");
        QTest::newRow("q, unbound in userconfig.cfg") << 29 << QStringLiteral("nicht belegt");
        QTest::newRow("F9, bound in two files")
            << 10 << QStringLiteral("sagt: neu (aus userconfig.cfg)");
        QTest::newRow("F7, in a file autoexec.cfg runs, before the unbindall")
            << 8 << QStringLiteral("nicht belegt");
        QTest::newRow("F11, before the unbindall") << 12 << QStringLiteral("nicht belegt");
        QTest::newRow("F12, before the unbindall") << 13 << QStringLiteral("nicht belegt");
        QTest::newRow("r, after the unbindall") << 32 << QStringLiteral("sagt: a (aus a.cfg)");
        QTest::newRow("t, in the exec loop") << 33 << QStringLiteral("sagt: b (aus b.cfg)");
        QTest::newRow("F10, only outside cstrike") << 11 << QStringLiteral("nicht belegt");
        QTest::newRow("w, never bound") << 30 << QStringLiteral("nicht belegt");
    }
    void everyKey_showsWhatItDoes() {
        QFETCH(int, number);
        QFETCH(QString, text);
        WriteBindsOfEveryKind(*program_);
        OpenPicker(*program_);
        QCOMPARE(TipAsRead(KeyButton(number)), text);
        QCOMPARE(Description(KeyButton(number)), text);
    }

    // Every key has its tip and description, a blank key neither a tip nor anything but its own
    // description.
    void blankKeys_keepTheirDescriptionAndGetNoTip() {
        WriteBindsOfEveryKind(*program_);
        OpenPicker(*program_);
        int keys = 0;
        for (int number = 1; number <= 111; ++number) {
            QWidget* button = KeyButton(number);
            const bool blank = KeyForButton("Button" + std::to_string(number)) == nullptr;
            QCOMPARE(button->toolTip().isEmpty(), blank);
            if (blank) {
                QCOMPARE(Description(button), kBlankKey);
                QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                         QString());
            } else {
                QCOMPARE(Description(button), TipAsRead(button));
                ++keys;
            }
        }
        QCOMPARE(keys, 88);
    }

    // The tip itself, as resting the mouse on a key shows it: a window of its own beside the
    // key, holding the key's tip.
    void hovering_showsTheTip() {
        WriteBindsOfEveryKind(*program_);
        OpenPicker(*program_);
        const QPoint at = Key(4)->mapToGlobal(QPoint(10, 10));
        QHelpEvent hover(QEvent::ToolTip, QPoint(10, 10), at);
        QApplication::sendEvent(Key(4), &hover);
        QVERIFY(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
        QLabel* tip = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible())
                tip = qobject_cast<QLabel*>(window);
        }
        QVERIFY(tip != nullptr);
        QCOMPARE(tip->text(), QStringLiteral("sagt: Deckung!"));
        QVERIFY(QRect(at, QSize(1, 1)).adjusted(-40, -40, 40, 40).intersects(tip->geometry()));
        QToolTip::hideText();
    }

    // Each showing reads the files anew, also of another game folder.
    void eachShowing_readsTheFilesAsTheyAreThen() {
        WriteBindsOfEveryKind(*program_);
        OpenPicker(*program_);
        QCOMPARE(TipAsRead(Key(2)), kBought);
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);  // Zurück

        program_->WriteGameFile("config.cfg", "bind \"F1\" \"say jetzt\"\r\n");
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QCOMPARE(TipAsRead(Key(2)), QStringLiteral("sagt: jetzt"));
        QCOMPARE(Description(Key(5)), QStringLiteral("nicht belegt"));
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);

        QTemporaryDir other;
        QVERIFY(QDir(other.path()).mkdir(QStringLiteral("cstrike")));
        QFile config(other.filePath(QStringLiteral("cstrike/config.cfg")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("bind \"F1\" \"say anderswo\"\r\n");
        config.close();
        TypeInto(Form1->Edit2, QDir::toNativeSeparators(other.path()));
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QCOMPARE(TipAsRead(Key(2)), QStringLiteral("sagt: anderswo"));
    }

    // In a folder of today's game, which holds SDL2 beside its program, the keys whose names
    // differ tell the binds of their names by place, the mouse keys theirs; without SDL2 the
    // table's names count again.
    void todaysGame_tipsFollowTheNamesByPlace() {
        program_->WriteGameFile("config.cfg",
                                "bind \"\\\" \"say raute\"\r\nbind \"/\" \"say minus\"\r\n"
                                "bind \"KP_MUL\" \"say mal\"\r\nbind \"*\" \"say stern\"\r\n"
                                "bind MWHEELUP \"say rad\"\r\n");
        QFile library(QDir(program_->GameFolder()).filePath(QStringLiteral("SDL2.dll")));
        QVERIFY(library.open(QIODevice::WriteOnly));
        library.close();
        OpenPicker(*program_);
        QCOMPARE(TipAsRead(Key(53)), QStringLiteral("sagt: raute"));  // "#"
        QCOMPARE(TipAsRead(Key(65)), QStringLiteral("sagt: minus"));  // "-"
        QCOMPARE(TipAsRead(Key(91)), QStringLiteral("sagt: mal"));    // keypad "*"
        QCOMPARE(TipAsRead(Key(110)), QStringLiteral("sagt: rad"));   // "Rad hoch"
        QCOMPARE(Description(Key(110)), QStringLiteral("sagt: rad"));
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);  // Zurück

        QVERIFY(library.remove());
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QCOMPARE(TipAsRead(Key(53)), QStringLiteral("sagt: minus"));
        QCOMPARE(TipAsRead(Key(65)), QStringLiteral("nicht belegt"));
        QCOMPARE(TipAsRead(Key(91)), QStringLiteral("sagt: stern"));
        QCOMPARE(TipAsRead(Key(110)), QStringLiteral("sagt: rad"));
    }

    // In chat mode the picker stays, and the key just bound tells its new bind at once: a key
    // without a bind, one bound in config.cfg, and one bound in config.cfg and again in
    // userconfig.cfg, whose bind is asked about first.
    void chatBind_showsOnItsKeyAtOnce_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("questions");
        // Each question's second line: the bind it asks about; the thanks's: the new one.
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("label");
        QTest::newRow("u, unbound") << 35 << 0 << QStringList() << QStringLiteral("u");
        QTest::newRow("F3, bound in config.cfg")
            << 4 << 1 << QStringList{QStringLiteral("F3 sagt jetzt: Deckung! (aus config.cfg)")}
            << QStringLiteral("F3");
        QTest::newRow("F9, bound in userconfig.cfg too")
            << 10 << 2
            << QStringList{QStringLiteral("F9 sagt jetzt: neu (aus userconfig.cfg)"),
                           QStringLiteral("F9 sagt jetzt: alt (aus config.cfg)")}
            << QStringLiteral("F9");
    }
    void chatBind_showsOnItsKeyAtOnce() {
        QFETCH(int, number);
        QFETCH(int, questions);
        QFETCH(QStringList, asked);
        QFETCH(QString, label);
        WriteBindsOfEveryKind(*program_);
        OpenPicker(*program_);
        const QString before = TipAsRead(Key(2));
        QTest::mouseClick(Key(number), Qt::LeftButton);
        ChooseChatMode();
        QTest::mouseClick(Form2->CheckBox1, Qt::LeftButton);
        Form2->Edit1->setText(QStringLiteral("Grüße, Team"));
        QList<ModalScript::Action> answers;
        for (int i = 0; i < questions; ++i) answers << ModalScript::Click(QStringLiteral("&Ja"));
        answers << ModalScript::Click(QStringLiteral("OK"));
        ModalScript boxes(answers);
        QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);

        QStringList expected;
        for (const QString& bind : asked) expected << kQuestion + "\n" + bind;
        expected << kThanks + "\n" + label +
                        QStringLiteral(" sagt jetzt dem Team: Grüße, Team (in config.cfg)");
        QStringList seen;
        for (const ModalScript::Seen& box : boxes.seen) seen << box.text;
        QCOMPARE(seen, expected);
        QVERIFY(Form2->isVisible());
        const QString now = QStringLiteral("sagt dem Team: Grüße, Team");
        QCOMPARE(TipAsRead(Key(number)), now);
        QCOMPARE(Description(Key(number)), now);
        QCOMPARE(TipAsRead(Key(2)), before);  // the other keys are as they were
    }

private:
    std::unique_ptr<RunningProgram> program_;
};

QTEST_MAIN(KeyTooltipsTest)
#include "key_tooltips_test.moc"
