// The boxes the core shows through the windows: captions, icons, buttons, answers, place.
#include "tests/ui/modal_script.h"
#include "tests/ui/running_program.h"
#include "ui/message_box_window_side.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

using namespace tastenwerk;

namespace {

// The middle of a 1024 x 768 screen, within the rounding of the halves.
bool CentredOnScreen(const QRect& frame) {
    // QRect::center halves left plus right, where right is left plus width minus 1, and rounds the
    // result. A centred box 300 wide has its left at 362 and its right at 661, and 1023 / 2 gives
    // 511, one short of 512; hence the tolerance of 1.
    return qAbs(frame.center().x() - 512) <= 1 && qAbs(frame.center().y() - 384) <= 1;
}

}  // namespace

// A modal box holds up the call that opens it, so a test that opens one first sets up a
// ModalScript with the answers, then makes the call, and afterwards checks what the script saw of
// the box.
class MessageBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { program_ = std::make_unique<RunningProgram>(); }
    void cleanup() { program_.reset(); }

    void information_hasTheTitleNoIconAndOneOk() {
        MessageBoxWindowSide windows;
        ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
        windows.ShowInformation("War mir ein Vergn\u00fcgen!");
        QCOMPARE(boxes.seen.size(), 1);
        const ModalScript::Seen& box = boxes.seen[0];
        QCOMPARE(box.title, QStringLiteral("Tastenwerk 2.2"));
        QCOMPARE(box.text, QStringLiteral("War mir ein Vergnügen!"));
        // The icon kind and the icon pixmap are separate settings in QMessageBox, so the box is
        // checked for having neither.
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QVERIFY(!box.hasIconPixmap);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QCOMPARE(box.modality, Qt::ApplicationModal);
        QVERIFY2(CentredOnScreen(box.frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                            .arg(box.frame.x())
                                                            .arg(box.frame.y())
                                                            .arg(box.frame.width())
                                                            .arg(box.frame.height())));
        QCOMPARE(boxes.forcedClosures, 0);
    }

    void failure_hasTheTitleTheErrorIconAndOneOk() {
        MessageBoxWindowSide windows;
        // Enter is the answer here instead of a click, so OK must respond to the keyboard as well.
        ModalScript boxes({ModalScript::Key(Qt::Key_Return)});
        windows.ShowFailure("Dateizugriff verweigert.");
        QCOMPARE(boxes.seen.size(), 1);
        const ModalScript::Seen& box = boxes.seen[0];
        QCOMPARE(box.title, QStringLiteral("Tastenwerk 2.2"));
        QCOMPARE(box.text, QStringLiteral("Dateizugriff verweigert."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY(box.hasIconPixmap);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QVERIFY(CentredOnScreen(box.frame));
        QCOMPARE(boxes.forcedClosures, 0);
    }

    // Only "&Ja" counts as yes; it is also what Enter chooses.
    void askReplace_data() {
        // The number is an index into the list of answers in askReplace, so the rows here and the
        // entries there must keep the same order.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("yes");
        QTest::newRow("click Ja") << 0 << true;
        QTest::newRow("Enter") << 1 << true;
        QTest::newRow("Alt+J") << 2 << true;
        QTest::newRow("click Nein") << 3 << false;
        QTest::newRow("Escape") << 4 << false;
        QTest::newRow("close box") << 5 << false;
    }
    void askReplace() {
        QFETCH(int, answer);
        QFETCH(bool, yes);
        const QList<ModalScript::Action> answers{
            ModalScript::Click(QStringLiteral("&Ja")),
            ModalScript::Key(Qt::Key_Return, true),
            [](QDialog* box) { QTest::keyClick(box, Qt::Key_J, Qt::AltModifier); },
            ModalScript::Click(QStringLiteral("&Nein")),
            ModalScript::Key(Qt::Key_Escape),
            ModalScript::CloseBox(),
        };
        MessageBoxWindowSide windows;
        ModalScript boxes({answers[answer]});
        QCOMPARE(windows.AskReplace("Bind schon vorhanden! Willst du ersetzen lassen?"), yes);
        QCOMPARE(boxes.seen.size(), 1);
        const ModalScript::Seen& box = boxes.seen[0];
        QCOMPARE(box.title, QStringLiteral("Fehler"));
        QCOMPARE(box.text, QStringLiteral("Bind schon vorhanden! Willst du ersetzen lassen?"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, (QStringList{"&Ja", "&Nein"}));
        QCOMPARE(box.defaultButton, QStringLiteral("&Ja"));
        // Escape and the close box both count as pressing the escape button, which is why answers
        // 4 and 5 come back as no.
        QCOMPARE(box.escapeButton, QStringLiteral("&Nein"));
        QVERIFY(CentredOnScreen(box.frame));
        QCOMPARE(boxes.forcedClosures, 0);
    }

    // A text that looks like markup, as a chat line in a question may, is shown as written.
    void texts_areShownAsWritten() {
        MessageBoxWindowSide windows;
        // One script serves two boxes in turn: "&Nein" answers the question, "OK" the information
        // that follows.
        ModalScript boxes({ModalScript::Click(QStringLiteral("&Nein")),
                           ModalScript::Click(QStringLiteral("OK"))});
        QVERIFY(!windows.AskReplace("Soll die Taste F1 frei werden? Sie sagt: <b>fett</b>."));
        windows.ShowInformation("<i>kursiv</i>");
        QCOMPARE(boxes.seen.size(), 2);
        // QMessageBox guesses the format by default and would take the tags for formatting and
        // hide them. Plain text must therefore be set for both kinds of box.
        for (const ModalScript::Seen& box : boxes.seen) QCOMPARE(box.textFormat, Qt::PlainText);
    }

    void effects_clearTheSilencerAndSwapBackToWhereTheMainWindowWas() {
        MessageBoxWindowSide windows;
        // The M4A1 brings the silencer option into view before it is ticked, as it would be for a
        // user.
        Form1->ComboBox1->setEditText(QStringLiteral("43 M4A1"));
        Form1->CheckBox2->setChecked(true);
        // The place is set before the picker opens, and its uneven values are unlikely to match a
        // default position by chance.
        Form1->move(12, 34);
        // Brings up Form2; without this, the later check that it is gone would prove nothing about
        // ReturnToMainWindow.
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        windows.ClearFitSilencer();
        QVERIFY(!Form1->CheckBox2->isChecked());
        windows.ReturnToMainWindow();
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form1->isVisible());
        QCOMPARE(Form1->pos(), QPoint(12, 34));
    }

private:
    std::unique_ptr<RunningProgram> program_;
};

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
