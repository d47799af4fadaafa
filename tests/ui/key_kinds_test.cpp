// Each key of the key picker shows what it does at the next game start, from the same reading as
// its tool tip: a quiet tint and a mark per kind of bind, a free key and a blank key as ever, with
// a legend; refreshed after a pass and after a freed key.
#include "tests/ui/modal_script.h"
#include "tests/ui/running_program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace tastenwerk;

namespace {

// The mark a key shows in its corner; empty for none.
QString MarkOn(QPushButton* key) {
    const auto* mark = key->findChild<QLabel*>(QStringLiteral("Mark"), Qt::FindDirectChildrenOnly);
    return mark != nullptr && mark->isVisibleTo(key) ? mark->text() : QString();
}

QColor FaceOf(QPushButton* key) { return key->palette().color(QPalette::Button); }

}  // namespace

class KeyKindsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        program_ = std::make_unique<RunningProgram>();
        program_->WriteGameFile("config.cfg",
                                "bind \"F1\" \"buy; ms4; ms3; zu; zu; zu; zu;\"\r\n"
                                "bind \"F2\" \"say gg\"\r\n"
                                "bind \"e\" \"+use\"\r\n"
                                "exec userconfig.cfg\r\n");
        program_->WriteGameFile("userconfig.cfg", "bind \"F5\" \"m4a1; zu; zu; zu; zu;\"\r\n");
        TypeInto(Form1->Edit2, program_->GameFolder());
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    }
    void cleanup() { program_.reset(); }

    void eachKindHasItsTintAndMark() {
        const QColor face = Form2->palette().color(QPalette::Button);
        struct Expected {
            int number;
            QString mark;
        };
        const QList<Expected> keys = {{2, QStringLiteral("$")},   // F1, buy script
                                      {6, QStringLiteral("$")},   // F5, the direct form
                                      {3, QStringLiteral("»")},   // F2, chat line
                                      {31, QStringLiteral("•")},  // e, another command
                                      {4, QString()}};            // F3, free
        for (const Expected& key : keys) QCOMPARE(MarkOn(Key(key.number)), key.mark);
        QCOMPARE(FaceOf(Key(4)), face);
        QCOMPARE(FaceOf(Key(2)), FaceOf(Key(6)));
        const QList<QColor> tints = {FaceOf(Key(2)), FaceOf(Key(3)), FaceOf(Key(31)), face};
        for (int i = 0; i < tints.size(); ++i)
            for (int j = i + 1; j < tints.size(); ++j) QVERIFY(tints[i] != tints[j]);
        // Quiet: each tint stays light, so the caption reads as on the plain face.
        for (const QColor& tint : tints) QVERIFY(tint.lightness() > 180);
        // A blank key stays as it is.
        QCOMPARE(MarkOn(Key(1)), QString());
        QCOMPARE(FaceOf(Key(1)), face);
        // The mark lets the click through to its key.
        const auto* mark = Key(2)->findChild<QLabel*>(QStringLiteral("Mark"));
        QTest::mouseClick(Key(2), Qt::LeftButton, {}, mark->geometry().center());
        QCOMPARE(Form2->Label1->text(), QStringLiteral("F1"));
    }

    // The legend, between the function keys and the digit row, over no key.
    void legend_namesEachKind() {
        QWidget* legend = Form2->KeyLegend;
        QCOMPARE(legend->geometry(), QRect(8, 47, 502, 16));
        QVERIFY(legend->isVisible());
        for (QPushButton* key : Form2->KeyButtons)
            QVERIFY(!key->geometry().intersects(legend->geometry()));
        QStringList texts;
        for (const QLabel* label : legend->findChildren<QLabel*>()) {
            QVERIFY(label->geometry().right() < legend->width());
            texts << label->text();
        }
        QCOMPARE(texts, (QStringList{"", "frei", "$", "Kaufscript", "»", "Spruch", "•",
                                     "anderer Befehl"}));
    }

    // A chat line bound to F3 shows at once; F2 freed goes back to the plain face.
    void refreshedAfterAPassAndAFreedKey() {
        QTest::mouseClick(Key(4), Qt::LeftButton);
        QRadioButton* chat = Form2->RadioGroup1->Item(1);
        QTest::mouseClick(chat, Qt::LeftButton, {}, QPoint(6, chat->height() / 2));
        {
            ModalScript boxes({ModalScript::Click(QStringLiteral("OK"))});
            QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
            QCOMPARE(boxes.seen.size(), 1);
        }
        QCOMPARE(MarkOn(Key(4)), QStringLiteral("»"));
        QCOMPARE(FaceOf(Key(4)), FaceOf(Key(3)));
        {
            ModalScript boxes({ModalScript::Click(QStringLiteral("&Ja")),
                               ModalScript::Click(QStringLiteral("OK"))});
            Form2->FreeKeyClick(*KeyForButton(KeyTable, "Button3"));
            QCOMPARE(boxes.seen.size(), 2);
        }
        QCOMPARE(MarkOn(Key(3)), QString());
        QCOMPARE(FaceOf(Key(3)), Form2->palette().color(QPalette::Button));
    }

private:
    std::unique_ptr<RunningProgram> program_;
};

QTEST_MAIN(KeyKindsTest)
#include "key_kinds_test.moc"
