// The main window: its controls, the slot rule, the silencer option, the folder dialog, the
// links, and the choices it hands the core.
#include "core/script/buy_command.h"
#include "tests/ui/running_program.h"
#include "ui/game_folder_memory.h"
#include "ui/link_addresses.h"
#include "ui/window_choices.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tastenwerk;

namespace {

const QString kSlotHint = QStringLiteral(
    "Gib hier deine Waffen in der Reihenfolge an, in der du sie im Spiel kaufen willst");

// Stands in for the desktop: records what the window asks of it and answers with `folder`.
class RecordingShell : public ShellCalls {
public:
    // The defaulted comparison lets QCOMPARE match a whole list of calls at once: owner, text,
    // number and order must agree, so a second dialog or a wrong owner window fails the test.
    struct Call {
        QWidget* owner;
        QString text;  // the dialog's title, or the link
        bool operator==(const Call&) const = default;
    };
    QString folder;  // empty: the dialog is cancelled
    QList<Call> dialogs;
    QList<Call> links;

    // Notes the request and answers at once, without a nested event loop, so the click that asks
    // for the folder is finished when the test looks at the field. The answer must be put in
    // folder before that click.
    QString BrowseForFolder(QWidget& owner, const QString& title) override {
        dialogs << Call{&owner, title};
        return folder;
    }
    void OpenLink(QWidget& owner, const QString& link) override { links << Call{&owner, link}; }
};

// Climbs from the focused widget to the nearest one with an object name. With no focus, or no name
// up to the top, it gives an empty string, so a comparison fails with readable text instead of a
// null access.
QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    // An editable slot takes the focus in its text field.
    while (focus && focus->objectName().isEmpty()) focus = focus->parentWidget();
    return focus ? focus->objectName() : QString();
}

}  // namespace

// Works on the windows through the global pointers Form1, Form2 and AboutBox, with a shell that
// records instead of opening things. QtTest calls init and cleanup around each test and each data
// row, so no row sees the text, ticks or recorded calls of the one before.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The assignment empties the recorded calls and the prepared folder but keeps the same shell
    // object, which the new program then works with.
    void init() {
        shell_ = RecordingShell();
        program_ = std::make_unique<RunningProgram>(shell_);
    }
    void cleanup() { program_.reset(); }

    // Left, top, width and height; -1 for a size that follows the control's text.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        for (int slot = 1; slot <= 7; ++slot) {
            // The slots stand 24 pixels apart: slot 1 has its top at 184 + 24 = 208, slot 7 at 184
            // + 168 = 352. The silencer option's top in the later tests follows the same sum.
            QTest::addRow("ComboBox%d", slot)
                << QStringLiteral("ComboBox%1").arg(slot) << QRect(192, 184 + 24 * slot, 145, 21)
                << QStringLiteral("wähle Gegenstand") << kSlotHint << 11 << false;
        }
        QTest::newRow("Edit2") << "Edit2" << QRect(8, 152, 193, 24) << "d:\\half-life"
                               << "Gib hier den Pfad deines Half-Life-Verzeichnisses an" << 13
                               << true;
        QTest::newRow("Button2") << "Button2" << QRect(120, 176, 81, 25) << "Durchsuchen..."
                                 << "durchsuche hier deine Ordner nach HalfLife" << 7 << false;
        QTest::newRow("BitBtn1") << "BitBtn1" << QRect(472, 384, 73, 33) << "&Info"
                                 << "" << 11 << false;
        QTest::newRow("Button4")
            << "Button4" << QRect(192, 432, 145, 41) << "Scripttaste aussuchen !"
            << "Drück hier um dir eine Taste auszusuchen, auf die du dein Script legen willst. "
               "Drück aber auch hier, wenn du einen Spruch auf eine Taste binden willst."
            << 11 << false;
        QTest::newRow("Label1") << "Label1" << QRect(8, 120, -1, -1) << "Half-Life Verzeichnis:"
                                << "" << 19 << false;
        QTest::newRow("Label2") << "Label2" << QRect(120, 408, -1, -1)
                                << "für Spruch Scripte auch den Knopf drücken"
                                << "" << 13 << true;
        QTest::newRow("Label3") << "Label3" << QRect(488, 424, -1, -1) << "e-Mail"
                                << "schreib doch mal was an " + ContactMailAddress << 16 << true;
        QTest::newRow("Label4") << "Label4" << QRect(472, 448, -1, -1) << "Homepage"
                                << HomepageAddress << 16 << true;
        QTest::newRow("CheckBox1")
            << "CheckBox1" << QRect(192, 384, 185, 17) << "automatisch aufs Messer wechseln"
            << "Wechselt nach dem Kaufscript sofort aufs Messer. So kannst du schneller laufen."
            << 11 << false;
        QTest::newRow("CheckBox2")
            << "CheckBox2" << QRect(344, 208, 185, 17) << "Schalldämpfer sofort aufschrauben"
            << "" << 11 << false;
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QWidget* control = Find(Form1, name);
        // QWidget::pos counts from the parent's corner, so the expected places are window
        // coordinates only while the control is a direct child of Form1.
        QCOMPARE(control->parentWidget(), Form1);
        QCOMPARE(control->pos(), place.topLeft());
        // A negative width marks a label sized by its text. It is compared with its own size hint,
        // so the row holds whatever font the platform supplies.
        QCOMPARE(control->size(), place.width() < 0 ? control->sizeHint() : place.size());
        QString shown;
        if (auto* c = qobject_cast<QComboBox*>(control)) shown = c->currentText();
        if (auto* c = qobject_cast<QLineEdit*>(control)) shown = c->text();
        if (auto* c = qobject_cast<QAbstractButton*>(control)) shown = c->text();
        if (auto* c = qobject_cast<QLabel*>(control)) shown = c->text();
        QCOMPARE(shown, text);
        QCOMPARE(control->toolTip(), hint);
        // QFont gives -1 here for a font sized in points, so this also holds the controls to sizes
        // in pixels.
        QCOMPARE(control->font().pixelSize(), pixels);
        QCOMPARE(control->font().bold(), bold);
        // At the start the slots read "wähle Gegenstand" and not "43 M4A1", which keeps the
        // silencer option hidden.
        QCOMPARE(control->isVisible(), name != QLatin1String("CheckBox2"));
    }

    void slots_offerTheCatalogueAndKeepTypedText() {
        int number = 0;
        for (QComboBox* slot : Form1->Slots()) {
            QVERIFY(slot->isEditable());
            // An editable QComboBox comes with a completer of its own; a null one means it was
            // taken away, so typed text stays as typed.
            QCOMPARE(slot->completer(), nullptr);
            // The slot builds its list only now, and names it for screen readers as it does.
            QCOMPARE(slot->view()->accessibleName(), QStringLiteral("Gegenstand %1").arg(++number));
            QCOMPARE(slot->count(), 35);
            for (int i = 0; i < 35; ++i) {
                const std::string_view label = ItemCatalogue[static_cast<std::size_t>(i)].Label;
                QCOMPARE(slot->itemText(i).toStdString(), std::string(label));
            }
            // The items of 1.6 come after all the others.
            QCOMPARE(slot->itemText(31), QStringLiteral("alle Granaten"));
            QCOMPARE(slot->itemText(32), QStringLiteral("41 Galil (ab 1.6)"));
            QCOMPARE(slot->itemText(33), QStringLiteral("41 Famas (ab 1.6)"));
            QCOMPARE(slot->itemText(34), QStringLiteral("88 Schild (ab 1.6)"));
        }
        // "4" would complete to "41 AK" with inline completion; Enter must not add an item.
        TypeInto(Form1->ComboBox1->lineEdit(), QStringLiteral("4"));
        // By default Enter in an editable combo box adds the typed text to its list. The count
        // still being 35 afterwards shows that this is switched off.
        QTest::keyClick(Form1->ComboBox1->lineEdit(), Qt::Key_Return);
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("4"));
        QCOMPARE(Form1->ComboBox1->count(), 35);
    }

    void looks_backgroundBeneathTransparentLabelsAndColouredTexts() {
        auto* background = Find<QLabel>(Form1, QStringLiteral("Image1"));
        QCOMPARE(background->geometry(), QRect(0, 0, 575, 481));
        // The picture is 640 x 480 but the label 575 x 481, so without scaling it would be cut off
        // in width and fall short in height.
        QVERIFY(background->hasScaledContents());
        QCOMPARE(background->pixmap().size(), QSize(640, 480));
        QCOMPARE(Form1->childAt(5, 5), background);                            // nothing else there
        // childAt gives the topmost child at a point. (200, 215) lies inside slot 1, which spans
        // 192 to 336 and 208 to 228, and hits its text field, whose parent is the combo box. Were
        // the background stacked higher, it would be found instead.
        QCOMPARE(Form1->childAt(200, 215)->parentWidget(), Form1->ComboBox1);  // above it
        for (QLabel* label : {Form1->Label1, Form1->Label2, static_cast<QLabel*>(Form1->Label3),
                              static_cast<QLabel*>(Form1->Label4)}) {
            QVERIFY(!label->autoFillBackground());
        }
        QCOMPARE(Form1->Label3->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(Form1->Label4->palette().color(QPalette::WindowText), QColor(Qt::blue));
        // The knife option is drawn on white: its top row lies above box and caption.
        const QImage knife = Form1->CheckBox1->grab().toImage();
        QCOMPARE(knife.pixelColor(knife.width() - 1, 0), QColor(Qt::white));
        QCOMPARE(knife.pixelColor(knife.width() / 2, 0), QColor(Qt::white));
        QVERIFY(!Form1->CheckBox2->autoFillBackground());
        QVERIFY(!Form1->BitBtn1->icon().isNull());
    }

    void tabOrder_runsThroughTheSlotsFolderAndButtons() {
        // Tab moves the focus within an active window; without one, focusWidget may be null and
        // the key clicks have no target.
        QVERIFY(Activate(Form1));
        const QStringList withoutSilencer{"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4",
                                          "ComboBox5", "ComboBox6", "Edit2",     "ComboBox7",
                                          "Button2",   "BitBtn1",   "Button4",   "CheckBox1"};
        QCOMPARE(FocusName(), QStringLiteral("ComboBox1"));
        QStringList seen{FocusName()};
        // Twelve Tab presses for twelve controls: the first eleven walk the list and the twelfth
        // comes round to ComboBox1. The hidden CheckBox2 is passed over, as Qt does not tab to
        // hidden widgets.
        for (int i = 1; i < withoutSilencer.size() + 1; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << FocusName();
        }
        QCOMPARE(seen, withoutSilencer + QStringList{"ComboBox1"});

        // With an M4A1 in a slot the silencer option shows and follows CheckBox1 in the chain.
        // Text set by code triggers this too, not just typing.
        Form1->ComboBox2->setEditText(QStringLiteral("43 M4A1"));
        Form1->CheckBox1->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("CheckBox2"));
    }

    // The slot's text after the user's input, and the silencer option's top edge (-1: hidden).
    void slotRule_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("silencerTop");
        // An emptied slot gets "-" as its text.
        QTest::newRow("whole text deleted") << ""
                                            << "-" << -1;
        // Slot 3 has its top at 184 + 3 * 24 = 256, and the option takes the same height. The next
        // two rows show that the match is exact: lower case or a trailing blank keeps the option
        // hidden, while the typed text stays unchanged.
        QTest::newRow("typed M4A1") << "43 M4A1"
                                    << "43 M4A1" << 256;
        QTest::newRow("lower case") << "43 m4a1"
                                    << "43 m4a1" << -1;
        QTest::newRow("trailing blank") << "43 M4A1 "
                                        << "43 M4A1 " << -1;
        QTest::newRow("free text") << "Messer"
                                   << "Messer" << -1;
    }
    void slotRule() {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, silencerTop);
        TypeInto(Form1->ComboBox3->lineEdit(), typed);
        QCOMPARE(Form1->ComboBox3->currentText(), text);
        QCOMPARE(Form1->CheckBox2->isVisible(), silencerTop >= 0);
        if (silencerTop >= 0) QCOMPARE(Form1->CheckBox2->pos(), QPoint(344, silencerTop));
    }

    void silencerOption_standsBesideTheLastM4A1Slot() {
        // Picked from the list in slot 2, typed in slot 5.
        Form1->ComboBox2->setCurrentIndex(Form1->ComboBox2->findText(QStringLiteral("43 M4A1")));
        TypeInto(Form1->ComboBox5->lineEdit(), QStringLiteral("43 M4A1"));
        QVERIFY(Form1->CheckBox2->isVisible());
        // Slots 2 and 5 both hold the M4A1 and the later one wins: 184 + 5 * 24 = 304. When slot 5
        // changes, the option goes back to slot 2, at 184 + 48 = 232; when that is emptied too, it
        // hides.
        QCOMPARE(Form1->CheckBox2->pos(), QPoint(344, 304));
        TypeInto(Form1->ComboBox5->lineEdit(), QStringLiteral("41 AK"));
        QCOMPARE(Form1->CheckBox2->pos(), QPoint(344, 232));
        TypeInto(Form1->ComboBox2->lineEdit(), QString());
        QVERIFY(!Form1->CheckBox2->isVisible());
    }

    void silencerTick_survivesWhileHidden() {
        WindowChoices choices;
        TypeInto(Form1->ComboBox1->lineEdit(), QStringLiteral("43 M4A1"));
        QTest::mouseClick(Form1->CheckBox2, Qt::LeftButton);
        QVERIFY(choices.FitSilencer());
        TypeInto(Form1->ComboBox1->lineEdit(), QStringLiteral("41 AK"));
        QVERIFY(!Form1->CheckBox2->isVisible());
        // FitSilencer still reports the tick with the option hidden and no M4A1 in slot 1, so its
        // answer alone does not tell whether one is bought.
        QVERIFY(choices.FitSilencer());
        TypeInto(Form1->ComboBox1->lineEdit(), QStringLiteral("43 M4A1"));
        QVERIFY(Form1->CheckBox2->isChecked());
    }

    void choices_areReadFromTheControlsAtEachCall() {
        // One object is asked before and after the edits, so a value read once and kept would fail
        // the second half. Index 6 of SlotTexts is slot 7, as the indices count from 0.
        WindowChoices choices;
        QCOMPARE(choices.GameFolder(), std::string("d:\\half-life"));
        QCOMPARE(choices.SlotTexts()[6], std::string("w\u00e4hle Gegenstand"));
        QCOMPARE(choices.KnifeSwitch(), false);
        QCOMPARE(choices.FitSilencer(), false);
        QCOMPARE(choices.KeyLabel(), std::string());
        QCOMPARE(choices.BindMode(), 0);
        QCOMPARE(choices.ChatText(), std::string("Hallo Leute"));
        QCOMPARE(choices.TeamOnly(), false);

        // The blank at the end is part of the test: the folder comes back as typed, untrimmed.
        TypeInto(Form1->Edit2, QStringLiteral("c:\\Spiele\\Hälf "));
        TypeInto(Form1->ComboBox7->lineEdit(), QStringLiteral("87 Nachtsichtgerät"));
        QTest::mouseClick(Form1->CheckBox1, Qt::LeftButton);
        Form2->RadioGroup1->SetItemIndex(1);
        Form2->Edit1->setText(QStringLiteral("gg ü"));
        Form2->CheckBox1->setChecked(true);
        Form2->KeyButtons[38]->click();  // "ü"
        QCOMPARE(choices.GameFolder(), std::string("c:\\Spiele\\H\u00e4lf "));
        QCOMPARE(choices.SlotTexts()[6], std::string("87 Nachtsichtger\u00e4t"));
        QCOMPARE(choices.SlotTexts()[0], std::string("w\u00e4hle Gegenstand"));
        QCOMPARE(choices.KnifeSwitch(), true);
        QCOMPARE(choices.KeyLabel(), std::string("\u00fc"));
        QCOMPARE(choices.BindMode(), 1);
        QCOMPARE(choices.ChatText(), std::string("gg \u00fc"));
        QCOMPARE(choices.TeamOnly(), true);
    }

    // The folder of an earlier run is shown at the start while it still holds the game's
    // cstrike folder; otherwise the field starts with its seeded text.
    void gameFolder_remembered_data() {
        QTest::addColumn<QString>("cstrike");  // "folder", "file" or "none"
        QTest::addColumn<bool>("shown");
        QTest::newRow("with cstrike") << "folder" << true;
        QTest::newRow("cstrike gone") << "none" << false;
        QTest::newRow("cstrike a file") << "file" << false;
    }
    void gameFolder_remembered() {
        QFETCH(QString, cstrike);
        QFETCH(bool, shown);
        const QString cstrikePath = program_->GameFolder() + QStringLiteral("/cstrike");
        // The game folder comes with its cstrike folder, so the "folder" row has nothing to
        // prepare. The other rows remove it, and "file" puts an empty file of that name there: a
        // path that merely exists is not enough.
        if (cstrike != QLatin1String("folder")) {
            QVERIFY(QDir(cstrikePath).removeRecursively());
            if (cstrike == QLatin1String("file")) {
                QFile file(cstrikePath);
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
        // The folder must be stored before the restart, as the field takes it over when the
        // program starts. Form1 is looked up again afterwards, so the check reads the window of
        // the new run.
        RememberGameFolder(program_->GameFolder());
        program_->Restart();
        QCOMPARE(Form1->Edit2->text(),
                 shown ? program_->GameFolder() : QStringLiteral("d:\\half-life"));
    }

    // The folder dialog is asked for with its title, over the main window; a chosen folder
    // replaces the field's whole text, cancelling leaves it.
    void folderDialog_data() {
        QTest::addColumn<bool>("choose");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void folderDialog() {
        QFETCH(bool, choose);
        // The field starts with a longer path than the one chosen, so text left over, or a choice
        // merely inserted at the cursor, would show.
        const QString before = program_->GameFolder() + QStringLiteral("/cstrike");
        Form1->Edit2->setText(before);
        shell_.folder = choose ? program_->GameFolder() : QString();
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        // One call is expected in both rows, since cancelling happens in the dialog after it was
        // asked for. The outer parentheses keep the commas of the list from splitting the macro's
        // arguments.
        QCOMPARE(shell_.dialogs,
                 (QList<RecordingShell::Call>{
                     {Form1, QStringLiteral("Bitte gib dein \"Half-Life\"-Verzeichnis an !")}}));
        QCOMPARE(Form1->Edit2->text(), choose ? program_->GameFolder() : before);
    }

    void links_openMailAndHomepage() {
        QTest::mouseClick(Form1->Label3, Qt::LeftButton);
        QTest::mouseClick(Form1->Label4, Qt::LeftButton);
        QCOMPARE(shell_.links, (QList<RecordingShell::Call>{
                                   {Form1, QStringLiteral("mailto:") + ContactMailAddress},
                                   {Form1, HomepageAddress}}));
        QVERIFY(shell_.dialogs.isEmpty());
    }

    void keyboard_enterOnAFocusedButtonPressesIt() {
        QVERIFY(Activate(Form1));
        Form1->BitBtn1->setFocus();
        // The button must hold the focus before the key arrives. Pressing it swaps the windows:
        // AboutBox shows and the main window hides.
        QTest::keyClick(Form1->BitBtn1, Qt::Key_Return);
        QVERIFY(AboutBox->isVisible());
        QVERIFY(!Form1->isVisible());
    }

private:
    // Declared before program_ and so destroyed after it: the program works with this object as
    // long as it lives.
    RecordingShell shell_;
    std::unique_ptr<RunningProgram> program_;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
