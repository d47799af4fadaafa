// The program on a system whose language is English: the windows, the US keyboard, the boxes and
// Qt's own texts in English, and passes that write what the same passes write in German.
#include "tests/ui/key_menu_driving.h"
#include "tests/ui/modal_script.h"
#include "tests/ui/running_program.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tastenwerk;

namespace {

// Clicks a check box or a radio button on its mark.
void ClickMark(QWidget* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// A buy script on F1 that replaces its old bind, then a team chat line on F2, through the
// windows as a user makes them, with the item labels of the windows' language; the files
// afterwards.
QByteArrayList TwoPasses(RunningProgram& program, const Language& language) {
    program.WriteGameFile("config.cfg", "bind \"F1\" \"say old\"\r\nname \"Player\"\r\n");
    TypeInto(Form1->Edit2, program.GameFolder());
    for (int slot = 0; slot < 3; ++slot) {
        const std::string_view label = language.ItemLabels[std::array{15, 25, 31}[slot]];
        TypeInto(Form1->Slots()[static_cast<std::size_t>(slot)]->lineEdit(),
                 QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
    }
    ClickMark(Form1->CheckBox1);
    ClickMark(Form1->CheckBox2);
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    QTest::mouseClick(Key(2), Qt::LeftButton);
    const QString yes = QCoreApplication::translate("MessageBoxWindowSide", "&Ja");
    {
        ModalScript boxes({ModalScript::Click(yes), ModalScript::Click(QStringLiteral("OK"))});
        QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
        if (boxes.seen.size() != 2) return {};
    }
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    ClickMark(Form2->RadioGroup1->Item(1));
    ClickMark(Form2->CheckBox1);
    TypeInto(Form2->Edit1, QStringLiteral("gg ä"));
    QTest::mouseClick(Key(3), Qt::LeftButton);
    {
        ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
        QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
        if (boxes.seen.size() != 1) return {};
    }
    return {program.ReadGameFile("config.cfg"), program.ReadGameFile("autoexec.cfg")};
}

// How far each caption of the three windows reaches beyond its control, by the control's name, for
// the captions that do not fit.
QMap<QString, int> Overflows() {
    QMap<QString, int> overflows;
    Form1->Button4->click();  // builds the key picker
    Form2->BitBtn1->click();
    Form1->BitBtn1->click();  // and the about window
    AboutBox->OKButton->click();
    for (QWidget* window :
         {static_cast<QWidget*>(Form1), static_cast<QWidget*>(static_cast<TForm2*>(Form2)),
          static_cast<QWidget*>(static_cast<TAboutBox*>(AboutBox))}) {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            QString text = button->text();
            text.remove(QLatin1Char('&'));
            if (text.isEmpty()) continue;
            int needed = button->fontMetrics().horizontalAdvance(text) + 4;
            if (!button->icon().isNull()) needed += button->iconSize().width() + 4;
            if (!qobject_cast<QPushButton*>(button)) needed += 16;  // the mark
            if (needed > button->width())
                overflows[window->objectName() + "." + button->objectName()] =
                    needed - button->width();
        }
    }
    return overflows;
}

}  // namespace

class EnglishTest : public QObject {
    Q_OBJECT
private slots:
    void init() { program_ = std::make_unique<RunningProgram>(); }
    void cleanup() { program_.reset(); }

    void theSystemsLanguageChoosesEnglish() { QCOMPARE(SystemLanguage().Code, "en"); }

    void mainWindow_inEnglish() {
        QCOMPARE(Form1->Label1->text(), QStringLiteral("Half-Life folder:"));
        QCOMPARE(Form1->Button2->text(), QStringLiteral("Browse..."));
        QCOMPARE(Form1->Button4->text(), QStringLiteral("Choose script key !"));
        QCOMPARE(Form1->BitBtn1->text(), QStringLiteral("&Info"));
        QCOMPARE(Form1->CheckBox1->text(), QStringLiteral("switch to the knife afterwards"));
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("choose item"));
        QCOMPARE(Form1->ComboBox1->accessibleName(), QStringLiteral("Item 1"));
        QCOMPARE(Form1->ComboBox7->count(), 35);
        QCOMPARE(Form1->ComboBox7->itemText(25), QStringLiteral("82 Kevlar + Helmet"));
        QCOMPARE(Form1->ComboBox7->itemText(31), QStringLiteral("all grenades"));
        // The silencer option follows the M4A1 as in German.
        TypeInto(Form1->ComboBox4->lineEdit(), QStringLiteral("43 M4A1"));
        QVERIFY(Form1->CheckBox2->isVisible());
        QCOMPARE(Form1->CheckBox2->text(), QStringLiteral("fit the silencer at once"));
        QCOMPARE(Form1->CheckBox2->y(), Form1->ComboBox4->y());
    }

    void keyPicker_drawsTheUsKeyboard() {
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Keyboard"));
        QCOMPARE(Form2->BitBtn2->text(), QStringLiteral("Enter script"));
        QCOMPARE(Form2->BitBtn1->text(), QStringLiteral("Back"));
        QCOMPARE(Form2->RadioGroup1->Item(1)->text(), QStringLiteral("bind a chat line"));
        QCOMPARE(Form2->Edit1->text(), QStringLiteral("Hello folks"));
        const QList<std::pair<int, QString>> captions = {
            {34, "y"}, {56, "z"}, {39, "["}, {51, ";"},    {52, "'"},     {53, "\\"},
            {65, "/"}, {55, ""},  {14, ""},  {67, "Ctrl"}, {70, "Space"}, {106, "."}};
        for (const auto& [number, caption] : captions) QCOMPARE(Key(number)->text(), caption);
        QCOMPARE(Key(55)->accessibleDescription(), QStringLiteral("blank key, chooses no key"));
        QCOMPARE(Key(2)->toolTip(), QStringLiteral("not bound"));

        QTest::mouseClick(Key(81), Qt::LeftButton);
        QCOMPARE(Form2->Label1->text(), QStringLiteral("Page Up"));
        QCOMPARE(program_->State().BoundKey, "PGUP");
        QTest::mouseClick(Key(52), Qt::LeftButton);
        QCOMPARE(program_->State().BoundKey, "'");
        QTest::mouseClick(Key(55), Qt::LeftButton);  // blank: changes nothing
        QCOMPARE(Form2->Label1->text(), QStringLiteral("'"));
    }

    void aboutWindow_inEnglish() {
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        QCOMPARE(AboutBox->windowTitle(), QStringLiteral("About"));
        QVERIFY(AboutBox->Memo1->toPlainText().startsWith(QString(33, QLatin1Char('"')) +
                                                          "\nSo, what does this program do?\n"));
        QCOMPARE(AboutBox->Label1->text(),
                 QStringLiteral("optimized for Counter-Strike version 1.3"));
    }

    // The question and the thanks, with their caption and buttons, and a failure.
    void boxes_inEnglish() {
        program_->WriteGameFile("config.cfg", "bind \"F1\" \"say old\"\r\n");
        TypeInto(Form1->Edit2, program_->GameFolder());
        // A buy script of no item is refused.
        TypeInto(Form1->ComboBox1->lineEdit(), QStringLiteral("41 AK-47"));
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QTest::mouseClick(Key(2), Qt::LeftButton);
        {
            ModalScript boxes({ModalScript::Click(QStringLiteral("&Yes")),
                               ModalScript::Click(QStringLiteral("OK"))});
            QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
            QCOMPARE(boxes.seen.size(), 2);
            QCOMPARE(boxes.seen[0].title, QStringLiteral("Error"));
            QCOMPARE(boxes.seen[0].text,
                     QStringLiteral("Bind already there! Do you want it replaced?\nF1 now says: "
                                    "old (from config.cfg)"));
            QCOMPARE(boxes.seen[0].buttons, (QStringList{"&Yes", "&No"}));
            QCOMPARE(boxes.seen[1].text,
                     QStringLiteral("My pleasure!\nF1 now buys: AK-47 (in config.cfg)"));
            QCOMPARE(boxes.seen[1].title, QStringLiteral("Tastenwerk 2.2"));
        }
        QFile::remove(program_->GameFile("config.cfg"));
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
        QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text,
                 "File " + QDir::toNativeSeparators(program_->GameFile("config.cfg")) +
                     " cannot be opened.");
    }

    // The key menu in English: a buy list comes back into the slots by the English labels, and a
    // key is freed with the question and the news in English.
    void keyMenu_inEnglish() {
        program_->WriteGameFile(
            "config.cfg",
            "bind \"F1\" \"buy; ms4; ms3; buy; ms8; ms2; zu; zu; zu; zu; slot3; "
            "wait; +attack; wait; -attack; wait; slot1;\"\r\n");
        TypeInto(Form1->Edit2, program_->GameFolder());
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QMenu* menu = RightClick(2);
        QVERIFY(menu != nullptr);
        QStringList entries;
        for (const QAction* action : menu->actions()) entries << action->text();
        QCOMPARE(entries, (QStringList{"Load buy list", "Load chat line", "Free key"}));
        Choose(menu, QStringLiteral("Load buy list"));
        QTRY_VERIFY(Form1->isVisible());
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("43 M4A1"));
        QCOMPARE(Form1->ComboBox2->currentText(), QStringLiteral("82 Kevlar + Helmet"));
        QCOMPARE(Form1->ComboBox3->currentText(), QStringLiteral("choose item"));
        QVERIFY(Form1->CheckBox1->isChecked());

        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        menu = RightClick(2);
        QVERIFY(menu != nullptr);
        ModalScript boxes(
            {ModalScript::Click(QStringLiteral("&Yes")), ModalScript::Click(QStringLiteral("OK"))});
        Choose(menu, QStringLiteral("Free key"));
        QTRY_COMPARE(boxes.seen.size(), 2);
        QCOMPARE(boxes.seen[0].text,
                 QStringLiteral("Shall the key F1 be freed? It buys M4A1, Kevlar + Helmet.\nF1 now "
                                "buys: M4A1, Kevlar + Helmet (from config.cfg)"));
        QCOMPARE(boxes.seen[1].text, QStringLiteral("The key F1 is free now."));
        QCOMPARE(program_->ReadGameFile("config.cfg"), QByteArray());
        QCOMPARE(Key(2)->toolTip(), QStringLiteral("not bound"));
    }

    // The same passes through the windows in English and in German write the same bytes.
    void passes_writeWhatTheGermanPassesWrite() {
        const QByteArrayList english = TwoPasses(*program_, English());
        QCOMPARE(english.size(), 2);
        program_.reset();
        program_ = std::make_unique<RunningProgram>(DesktopShell(), German());
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("wähle Gegenstand"));
        const QByteArrayList german = TwoPasses(*program_, German());
        QCOMPARE(english, german);
        QVERIFY(
            english[0].endsWith(" +attack2; wait; -attack2; wait; slot3; wait; +attack; wait; "
                                "-attack; wait; slot1;\"\r\nbind \"F2\" \"say_team gg \xe4\"\r\n"));
    }

    // The windows keep their German sizes and places, and the English captions fit them as the
    // German ones do: none reaches more than a pixel further beyond its control than the German
    // caption of the same control ("Home" on a 30-pixel key against "Pos 1").
    void captions_fitAsTheGermanOnesDo() {
        // Offscreen under wine Qt finds no font files and measures every text with a stand-in.
        if (QFontDatabase::families().isEmpty()) QSKIP("no fonts to measure the captions with");
        const QMap<QString, int> english = Overflows();
        program_.reset();
        program_ = std::make_unique<RunningProgram>(DesktopShell(), German());
        const QMap<QString, int> german = Overflows();
        for (auto control = english.begin(); control != english.end(); ++control)
            QVERIFY2(control.value() <= german.value(control.key(), 0) + 1,
                     qPrintable(control.key() + " by " + QString::number(control.value())));
    }

    // Qt's own texts, as its folder dialog shows them, follow the windows' language.
    void qtsOwnTexts_followTheLanguage() {
        QCOMPARE(QCoreApplication::translate("QFileDialog", "&Choose"), QStringLiteral("&Choose"));
        program_.reset();
        program_ = std::make_unique<RunningProgram>(DesktopShell(), German());
        QCOMPARE(QCoreApplication::translate("QFileDialog", "&Choose"),
                 QStringLiteral("&Auswählen"));
        QCOMPARE(Form1->Button4->text(), QStringLiteral("Scripttaste aussuchen !"));
    }

private:
    std::unique_ptr<RunningProgram> program_;
};

QTEST_MAIN(EnglishTest)
#include "english_test.moc"
