// "Taste drücken" on the key picker: the next key pressed chooses the key at its place on the
// keyboard the picture shows, by its scan code, as a click on it would; the mouse's own keys
// choose the mouse keys; Escape leaves; a blank key or one the picture lacks says why.
#include "core/language/language.h"
#include "tests/ui/modal_script.h"
#include "tests/ui/running_program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using namespace tastenwerk;

namespace {

// A key pressed and let go, with the native scan code the system gives that place: the kernel's
// input code plus 8 under X11 and Wayland, the PC scan code (0x100 for the extended ones) on
// Windows.
void PressAt(unsigned evdev, unsigned windows) {
#ifdef _WIN32
    const quint32 code = windows;
    static_cast<void>(evdev);
#else
    const quint32 code = evdev + 8;
    static_cast<void>(windows);
#endif
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Form2.Get();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, code, 0, 0);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, code, 0, 0);
    QApplication::sendEvent(target, &release);
}

}  // namespace

class PressKeyTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { program_.reset(); }

    // The same places give the German picture's keys and the US picture's.
    void aKeyChoosesTheKeyAtItsPlace_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<unsigned>("evdev");
        QTest::addColumn<unsigned>("windows");
        QTest::addColumn<QString>("label");
        QTest::newRow("de, US y") << false << 21u << 0x15u << "z";
        QTest::newRow("de, US z") << false << 44u << 0x2Cu << "y";
        QTest::newRow("de, US [") << false << 26u << 0x1Au << "ü";
        QTest::newRow("de, US -") << false << 12u << 0x0Cu << "?";
        QTest::newRow("de, space") << false << 57u << 0x39u << "Leertaste";
        QTest::newRow("de, right Ctrl") << false << 97u << 0x11Du << "Strg";
        QTest::newRow("de, arrow up") << false << 103u << 0x148u << "Pfeil rauf";
        QTest::newRow("de, keypad 0") << false << 82u << 0x52u << "0 (Keypad)";
        QTest::newRow("de, keypad Enter") << false << 96u << 0x11Cu << "Enter (Keypad)";
        QTest::newRow("de, Pause") << false << 119u << 0x45u << "Pause";
        QTest::newRow("en, y") << true << 21u << 0x15u << "y";
        QTest::newRow("en, z") << true << 44u << 0x2Cu << "z";
        QTest::newRow("en, ;") << true << 39u << 0x27u << ";";
        QTest::newRow("en, [") << true << 26u << 0x1Au << "[";
    }
    void aKeyChoosesTheKeyAtItsPlace() {
        QFETCH(bool, english);
        QFETCH(unsigned, evdev);
        QFETCH(unsigned, windows);
        QFETCH(QString, label);
        Start(english);
        QTest::mouseClick(Form2->SpeedButton1, Qt::LeftButton);
        QVERIFY(Form2->SpeedButton1->isChecked());
        PressAt(evdev, windows);
        QCOMPARE(Form2->Label1->text(), label);
        QVERIFY(!Form2->SpeedButton1->isChecked());
        // Chosen as by a click: the display stands centred in its box.
        QCOMPARE(Form2->Label1->x(), 374 - Form2->Label1->width() / 2);
    }

    // Escape leaves and chooses nothing; with the mode off a key chooses nothing either, and
    // Ctrl+T turns the mode on from the keyboard.
    void escapeLeaves_andTheModeOffChoosesNothing() {
        Start(false);
        QTest::keyClick(Form2.Get(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(Form2->SpeedButton1->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!Form2->SpeedButton1->isChecked());
        PressAt(16, 0x10);  // q
        QCOMPARE(Form2->Label1->text(), QString());
        QVERIFY(Form2->isVisible());
    }

    // A key the picture shows blank, or one it does not have, says why and chooses nothing.
    void blankAndMissingKeysSayWhy_data() {
        QTest::addColumn<unsigned>("evdev");
        QTest::addColumn<unsigned>("windows");
        QTest::addColumn<QString>("text");
        const QString blank =
            QStringLiteral("Diese Taste ist auf dem Bild leer: sie wählt keine Taste.");
        QTest::newRow("ö") << 39u << 0x27u << blank;
        QTest::newRow("1") << 2u << 0x02u << blank;
        QTest::newRow("F13")
            << 183u << 0x64u
            << QStringLiteral(
                   "Diese Taste hat die Tastatur auf dem Bild nicht: sie wählt keine Taste.");
    }
    void blankAndMissingKeysSayWhy() {
        QFETCH(unsigned, evdev);
        QFETCH(unsigned, windows);
        QFETCH(QString, text);
        Start(false);
        QTest::mouseClick(Key(2), Qt::LeftButton);  // F1
        QTest::mouseClick(Form2->SpeedButton1, Qt::LeftButton);
        ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
        PressAt(evdev, windows);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, text);
        QCOMPARE(Form2->Label1->text(), QStringLiteral("F1"));
        QVERIFY(!Form2->SpeedButton1->isChecked());
    }

    // The middle and side buttons and the wheel choose the mouse keys.
    void mouseButtonsAndTheWheelChooseTheMouseKeys() {
        Start(false);
        const QList<std::pair<Qt::MouseButton, QString>> buttons = {
            {Qt::MiddleButton, QStringLiteral("Maus 3")},
            {Qt::BackButton, QStringLiteral("Maus 4")},
            {Qt::ForwardButton, QStringLiteral("Maus 5")}};
        for (const auto& [button, label] : buttons) {
            QTest::mouseClick(Form2->SpeedButton1, Qt::LeftButton);
            QTest::mousePress(Key(42), button);  // over "a": the button counts, not the key
            QTest::mouseRelease(Key(42), button);
            QCOMPARE(Form2->Label1->text(), label);
        }
        for (const auto& [delta, label] : {std::pair{120, QStringLiteral("Rad hoch")},
                                           std::pair{-120, QStringLiteral("Rad runter")}}) {
            QTest::mouseClick(Form2->SpeedButton1, Qt::LeftButton);
            const QPointF at(10, 10);
            QWheelEvent wheel(at, Key(42)->mapToGlobal(at), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(Key(42), &wheel);
            QCOMPARE(Form2->Label1->text(), label);
        }
        // A left click ends the mode and clicks as ever.
        QTest::mouseClick(Form2->SpeedButton1, Qt::LeftButton);
        QTest::mouseClick(Key(42), Qt::LeftButton);
        QVERIFY(!Form2->SpeedButton1->isChecked());
        QCOMPARE(Form2->Label1->text(), QStringLiteral("a"));
    }

private:
    void Start(bool english) {
        program_ = std::make_unique<RunningProgram>(DesktopShell(), english ? English() : German());
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QVERIFY(Activate(Form2.Get()));
    }

    std::unique_ptr<RunningProgram> program_;
};

QTEST_MAIN(PressKeyTest)
#include "press_key_test.moc"
