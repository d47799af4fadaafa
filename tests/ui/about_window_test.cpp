// The about window: its panel and texts, the read-only help text, and "OK" as default button.
#include "tests/ui/running_program.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace tastenwerk;

// Each test gets a fresh program with the about window already opened from the main window. Qt
// Test calls init and cleanup around each data row too, so rows cannot influence one another.
class AboutWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        program_ = std::make_unique<RunningProgram>();
        // The click has to return with the window open, since the tests go on to use AboutBox
        // directly.
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    }
    // Ends the program before the next init. Without this, the assignment there would build a
    // second program while the first still existed, and both would share the global window
    // pointers.
    void cleanup() { program_.reset(); }

    // Places relative to the panel for the controls on it; -1 for a size that follows the text.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("onPanel");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        // An empty text means that the row has no label text to check.
        QTest::newRow("Panel1") << "Panel1" << false << QRect(0, 8, 353, 329) << "";
        QTest::newRow("ProgramIcon") << "ProgramIcon" << true << QRect(8, 8, 65, 57) << "";
        // QRect(88, 16, -1, -1) keeps 88, 16 as its top left corner; the width of -1 tells
        // controls() to expect the size hint.
        QTest::newRow("ProductName")
            << "ProductName" << true << QRect(88, 16, -1, -1) << "Morvens Tastnwerk";
        QTest::newRow("Version") << "Version" << true << QRect(88, 40, -1, -1)
                                 << "Version 2.22 (12.2.2002)";
        QTest::newRow("Label1") << "Label1" << true << QRect(88, 56, -1, -1)
                                << "optimiert für Counter-Strike Version 1.3";
        QTest::newRow("Copyright")
            << "Copyright" << true << QRect(112, 80, -1, -1) << "Freeware – Weitergabe erwünscht";
        QTest::newRow("OKButton") << "OKButton" << false << QRect(143, 340, 75, 25) << "OK";
        QTest::newRow("Memo1") << "Memo1" << true << QRect(16, 112, 321, 209) << "";
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(bool, onPanel);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QWidget* control = Find(AboutBox, name);
        // Positions are relative to the parent, so the parent is checked first: the same numbers
        // on another parent would be another place on the screen. The cast gives both branches of
        // the conditional one type.
        QCOMPARE(control->parentWidget(), onPanel ? Find(AboutBox, QStringLiteral("Panel1"))
                                                  : static_cast<QWidget*>(AboutBox));
        QCOMPARE(control->pos(), place.topLeft());
        QCOMPARE(control->size(), place.width() < 0 ? control->sizeHint() : place.size());
        // The picture and the help text come with an empty text; their content has tests of its
        // own below.
        if (auto* label = qobject_cast<QLabel*>(control); label && !text.isEmpty())
            QCOMPARE(label->text(), text);
        if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), text);
        // pixelSize() is -1 for a font set in points, so this also demands a size given in pixels.
        QCOMPARE(control->font().pixelSize(), 11);
    }

    void comments_wrapsAt175AndProgramIconIsTheStretchedPicture() {
        QCOMPARE(AboutBox->Comments->pos(), QPoint(96, 96));
        QCOMPARE(AboutBox->Comments->width(), 175);
        QVERIFY(AboutBox->Comments->wordWrap());
        QVERIFY(AboutBox->ProgramIcon->hasScaledContents());
        // The picture itself keeps its 32 by 32 pixels; the stretching to the label's 65 by 57
        // happens when the label paints it.
        QCOMPARE(AboutBox->ProgramIcon->pixmap().size(), QSize(32, 32));
    }

    void helpText_isTheFifteenLines() {
        const QString quotes(33, QLatin1Char('"'));
        // Compared character by character, so the blanks at the end of two of the lines belong to
        // the expected text.
        const QStringList expected{
            quotes,
            "Nun, was macht dieses Programm?",
            quotes,
            "Es erstellt Kaufscripts für den Half-Life Mod : Counter-Strike.",
            "Das bedeutet das man mit einem Tastendruck mehrere Waffen",
            "und Ausrüstungsgegenstände kaufen kann. Wer das im Internet",
            "macht hat echt nen Vorteil. Sehr wichtig auf Karten ohne ",
            "Freezetime, dann hat man immer so 2 Sekunden Vorsprung!",
            "",
            "Seit Version 2.2 kann man sofort aufs Messer wechseln lassen.",
            "Danach wird durch einen Mausklick auf seien Erstwaffe ",
            "gewechselt.",
            "Auch kann man jetzt sofort den Schalldämpfer auf die M4A1",
            "schrauben lassen.",
            "Das Programm ist für schnelle Rechner optimiert ( >400 MHz )...",
        };
        // Lines wrapped for display add no line break to toPlainText(), so the split gives the
        // stored lines. A line break after the last one would add a sixteenth, empty entry and
        // fail.
        QCOMPARE(AboutBox->Memo1->toPlainText().split(QLatin1Char('\n')), expected);
        QCOMPARE(AboutBox->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(AboutBox->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(AboutBox->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    void helpText_takesNoTypingButLetsTheCaretMove() {
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // window is activated before the focus is looked at.
        QVERIFY(Activate(AboutBox));
        QCOMPARE(QApplication::focusWidget(), AboutBox->Memo1);
        const QString before = AboutBox->Memo1->toPlainText();
        QTest::keyClicks(AboutBox->Memo1, QStringLiteral("xyz"));
        // Delete acts to the right of the caret and Backspace to its left, so both are tried.
        QTest::keyClick(AboutBox->Memo1, Qt::Key_Delete);
        QTest::keyClick(AboutBox->Memo1, Qt::Key_Backspace);
        QCOMPARE(AboutBox->Memo1->toPlainText(), before);
        // Shift+Right selects the one character after the caret. It is a quotation mark because
        // the text begins with a row of them, and a selection can appear only if the caret still
        // moves in the read-only field.
        QTest::keyClick(AboutBox->Memo1, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(AboutBox->Memo1->textCursor().selectedText(), QStringLiteral("\""));
    }

    void okButton_isTheDefaultAndTheTabOrderEndsThere() {
        QVERIFY(AboutBox->OKButton->isDefault());
        QVERIFY(Activate(AboutBox));
        // An editor can take Tab as a character to insert; here it must pass the focus on.
        QTest::keyClick(AboutBox->Memo1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), AboutBox->OKButton);
    }

    // The help text keeps Enter for itself: nothing changes and the window stays.
    void enter_inTheHelpTextStaysThere() {
        QVERIFY(Activate(AboutBox));
        QCOMPARE(QApplication::focusWidget(), AboutBox->Memo1);
        const QString before = AboutBox->Memo1->toPlainText();
        // Qt::Key_Return is the main key and Qt::Key_Enter the one on the number pad. Each is sent
        // with and without the keypad modifier, four presses in all.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(AboutBox->Memo1, key);
            QTest::keyClick(AboutBox->Memo1, key, Qt::KeypadModifier);
        }
        // Pressing "OK" hides this window and brings the main window back, so these two checks
        // together show that the default button was not triggered.
        QVERIFY(AboutBox->isVisible());
        QVERIFY(!Form1->isVisible());
        QCOMPARE(AboutBox->Memo1->toPlainText(), before);
        QCOMPARE(QApplication::focusWidget(), AboutBox->Memo1);
    }

    // Elsewhere Enter still presses "OK": on the focused button and with no control focused.
    void enter_elsewherePressesOk_data() {
        QTest::addColumn<bool>("onButton");
        QTest::newRow("on the OK button") << true;
        QTest::newRow("no control focused") << false;
    }
    void enter_elsewherePressesOk() {
        QFETCH(bool, onButton);
        QVERIFY(Activate(AboutBox));
        if (onButton) {
            AboutBox->OKButton->setFocus();
        } else {
            // Leaves the window active with no control focused, the state in which the window
            // itself receives the key.
            AboutBox->Memo1->clearFocus();
        }
        // Makes sure that the starting state was reached; otherwise the key press below could test
        // the wrong case.
        QCOMPARE(QApplication::focusWidget(),
                 onButton ? static_cast<QWidget*>(AboutBox->OKButton) : nullptr);
        // keyClick sends the event straight to the widget it is given, not to the focused one, so
        // the target has to match the focus set above.
        QTest::keyClick(onButton ? static_cast<QWidget*>(AboutBox->OKButton) : AboutBox,
                        Qt::Key_Return);
        QVERIFY(!AboutBox->isVisible());
        QVERIFY(Form1->isVisible());
    }

private:
    std::unique_ptr<RunningProgram> program_;
};

// The class with Q_OBJECT is defined in this source file, so the generated moc file has to be
// included here, after the class.
QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
