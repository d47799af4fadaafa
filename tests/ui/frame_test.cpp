// Start-up, centring, every swap between the three windows, and how the program ends.
#include "tests/ui/modal_script.h"
#include "tests/ui/running_program.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>

using namespace tastenwerk;

namespace {

// The main window's place after start-up: (512 - 575 div 2, 384 - 481 div 2).
const QPoint kMainCentred(225, 144);
// The key picker's: (512 - 790 div 2, 384 - 355 div 2).
const QPoint kKeyPickerCentred(117, 207);
// The about window's: (512 - 359 div 2, 384 - 375 div 2).
const QPoint kAboutCentred(333, 197);

// Runs the message loop until the program ends or a second has passed; the exit code tells
// which (0 ended, 99 still running).
int RunMessageLoopAfter(const std::function<void()>& action) {
    // The action waits for the loop to start: an exit asked for before exec() runs would have no
    // effect on it.
    QTimer::singleShot(0, action);
    QTimer::singleShot(1000, [] { QCoreApplication::exit(99); });
    return QCoreApplication::exec();
}

// Every window on screen, whichever window it is.
QList<QWidget*> VisibleWindows() {
    // topLevelWidgets() also returns hidden windows, so visibility has to be checked one by one.
    QList<QWidget*> visible;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) visible << window;
    }
    return visible;
}

}  // namespace

// Drives the real windows through the globals Form1, Form2 and AboutBox. Qt calls init() and
// cleanup() around each test function and each data row, so no row sees the places or ticks
// another one left behind.
class FrameTest : public QObject {
    Q_OBJECT
private slots:
    void init() { program_ = std::make_unique<RunningProgram>(); }
    // Takes the old program down before the next init() builds one. Assigning over it in init()
    // would construct the new program while the old one still existed.
    void cleanup() { program_.reset(); }

    void startUp_showsOnlyTheCentredMainWindow() {
        // Compares the whole list, so a key picker or about window left visible at start-up fails
        // here too.
        QCOMPARE(VisibleWindows(), QList<QWidget*>{Form1});
        QCOMPARE(Form1->pos(), kMainCentred);
        QCOMPARE(Form1->size(), QSize(575, 481));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Tastenwerk 2.2"));
        QCOMPARE(program_->State().AliasesPresent, false);
        // The classic look: the "Windows" style and "MS Sans Serif" first, 11 pixels high.
        QCOMPARE(QApplication::style()->name(), QStringLiteral("windows"));
        // The casts give the braced list one element type; the three pointers are of different
        // classes.
        for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2),
                                static_cast<QWidget*>(AboutBox)}) {
            QCOMPARE(window->font().families().value(0), QStringLiteral("MS Sans Serif"));
            QCOMPARE(window->font().pixelSize(), 11);
            QCOMPARE(window->palette().color(QPalette::Window),
                     QApplication::style()->standardPalette().color(QPalette::Button));
        }
    }

    void windows_haveTheirCaptionsSizesBordersAndIcons() {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Morvens Tastenwerk 2.22"));
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Tastaturbeispiel"));
        QCOMPARE(AboutBox->windowTitle(), QStringLiteral("Info"));

        // Fixed single border with a minimise button, no maximise button.
        QCOMPARE(Form1->minimumSize(), QSize(575, 481));
        QCOMPARE(Form1->maximumSize(), QSize(575, 481));
        QVERIFY(Form1->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(Form1->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(Form1->windowFlags() & Qt::WindowCloseButtonHint);

        // Sizeable, with a minimise box; 790 x 355 from frame edge to frame edge.
        Form1->Button4->click();
        QCOMPARE(Form2->frameGeometry().size(), QSize(790, 355));
        QVERIFY(Form2->maximumSize().width() > 790);
        QVERIFY(Form2->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(Form2->windowFlags() & Qt::WindowMaximizeButtonHint));

        // Dialog border: fixed, close box only.
        QCOMPARE(AboutBox->minimumSize(), QSize(359, 375));
        QCOMPARE(AboutBox->maximumSize(), QSize(359, 375));
        QVERIFY(!(AboutBox->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(AboutBox->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(AboutBox->windowFlags() & Qt::WindowCloseButtonHint);

        for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2)}) {
            QCOMPARE(window->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        }
    }

    void centreOnScreen_truncatesEachHalfAndKeepsNegativePlaces_data() {
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("expected");
        // Each half is cut before the subtraction: 581 div 2 is 290 and 512 - 290 = 222; 453 div 2
        // is 226 and 384 - 226 = 158. Halving the difference instead, (1024 - 581) div 2, would
        // give 221.
        QTest::newRow("odd size") << QSize(581, 453) << QPoint(222, 158);
        QTest::newRow("main window") << QSize(575, 481) << QPoint(225, 144);
        // 1101 div 2 is 550 and 512 - 550 = -38; 801 div 2 is 400 and 384 - 400 = -16. The place
        // is not moved to 0, so the window hangs over all edges evenly.
        QTest::newRow("wider and higher than the screen") << QSize(1101, 801) << QPoint(-38, -16);
    }
    void centreOnScreen_truncatesEachHalfAndKeepsNegativePlaces() {
        QFETCH(QSize, outer);
        QFETCH(QPoint, expected);
        // The expected places hold for this screen size alone, whose halves are 512 and 384; on
        // another screen the test stops here with a clear reason.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
        QWidget window;
        window.resize(outer);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CentreOnScreen(window);
        // resize() sets the size without the frame, so this comparison also relies on a window
        // system that adds no frame.
        QCOMPARE(window.frameGeometry(), QRect(expected, outer));
    }

    // Each swap with where the two windows stand afterwards; the main window has been moved
    // by the user first, so "where it was" is not its centred place.
    void swaps_data() {
        // `road` is a list of steps split at the commas, `shown` the object name of the one window
        // left visible, and `place` its position.
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QPoint>("place");
        // Differs from the centred (225, 144), so a main window that was centred again on its
        // return would be noticed.
        const QPoint moved(40, 30);
        QTest::newRow("Info") << "Info"
                              << "AboutBox" << kAboutCentred;
        QTest::newRow("Info, OK") << "Info,OK"
                                  << "Form1" << moved;
        QTest::newRow("Info, close box") << "Info,Close"
                                         << "Form1" << moved;
        QTest::newRow("Info, Enter") << "Info,Enter"
                                     << "Form1" << moved;
        QTest::newRow("key picker") << "Keys"
                                    << "Form2" << kKeyPickerCentred;
        QTest::newRow("key picker, Zurück") << "Keys,Back"
                                            << "Form1" << moved;
        // The second visit to the key picker must end in the centred place as well.
        QTest::newRow("key picker, Zurück, key picker") << "Keys,Back,Keys"
                                                        << "Form2" << kKeyPickerCentred;
        QTest::newRow("key picker, script without key") << "Keys,Script"
                                                        << "Form2" << kKeyPickerCentred;
    }
    void swaps() {
        QFETCH(QString, road);
        QFETCH(QString, shown);
        QFETCH(QPoint, place);
        Form1->move(40, 30);
        // Set up before the steps, because a modal box holds up the click that opened it until
        // something answers.
        ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
        // Steps run in the order of the road. A word that none of these lines knows does nothing,
        // so a new step needs its own line.
        for (const QString& step : road.split(QLatin1Char(','))) {
            if (step == QLatin1String("Info")) QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
            if (step == QLatin1String("OK")) QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton);
            if (step == QLatin1String("Close")) AboutBox->close();
            if (step == QLatin1String("Enter")) QTest::keyClick(AboutBox, Qt::Key_Return);
            if (step == QLatin1String("Keys")) QTest::mouseClick(Form1->Button4, Qt::LeftButton);
            // BitBtn1 exists on two windows: on Form1 it opens the about window, on Form2 it leads
            // back.
            if (step == QLatin1String("Back")) QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
            if (step == QLatin1String("Script")) QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
        }
        // Checked before front() is used, which must not be called on an empty list; a failing
        // QCOMPARE leaves the function.
        QCOMPARE(VisibleWindows().size(), 1);
        QCOMPARE(VisibleWindows().front()->objectName(), shown);
        QCOMPARE(VisibleWindows().front()->pos(), place);
        QCOMPARE(boxes.forcedClosures, 0);
    }

    void aboutWindow_isCentredAgainAfterTheUserMovedIt() {
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        AboutBox->move(5, 6);
        QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton);
        // The main window was not moved in this test, so it is still in its start-up place after
        // the detour.
        QCOMPARE(Form1->pos(), kMainCentred);
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        QCOMPARE(AboutBox->pos(), kAboutCentred);
    }

    void zurueck_unticksTheSilencerOptionAndLeavesItVisible() {
        // The silencer option is visible only with an M4A1 among the items, so one is entered
        // before the tick is set.
        Form1->ComboBox4->setEditText(QStringLiteral("43 M4A1"));
        Form1->CheckBox2->setChecked(true);
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
        QVERIFY(!Form1->CheckBox2->isChecked());
        // isVisible() is true only if the parents are visible too, so this also shows that the
        // main window is back.
        QVERIFY(Form1->CheckBox2->isVisible());
    }

    void closingTheMainWindow_endsTheProgram() {
        QCOMPARE(RunMessageLoopAfter([] { Form1->close(); }), 0);
    }

    void closingTheKeyPicker_endsTheProgramWhileTheMainWindowIsHidden() {
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QVERIFY(!Form1->isVisible());
        // With Form1 hidden, an exit code of 0 shows that closing the key picker ends the program
        // and does not lead back as Zurück does.
        QCOMPARE(RunMessageLoopAfter([] { Form2->close(); }), 0);
        // Leaving this way writes no bind to the game folder.
        QVERIFY(program_->ReadGameFile(QStringLiteral("config.cfg")).isEmpty());
    }

    void closingTheAboutWindow_leadsBackAndTheProgramGoesOn() {
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        // 99 is the wanted result here: the loop was still running when the second was up. The
        // test therefore takes that full second.
        QCOMPARE(RunMessageLoopAfter([] { AboutBox->close(); }), 99);
        QCOMPARE(VisibleWindows(), QList<QWidget*>{Form1});
    }

private:
    // Holds the running program for one test or data row; null before init() and after cleanup().
    std::unique_ptr<RunningProgram> program_;
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(FrameTest)
#include "frame_test.moc"
