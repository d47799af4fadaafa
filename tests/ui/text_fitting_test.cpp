// Narrowing a caption's font until its text fits its room.
#include "ui/classic_look.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

using namespace tastenwerk;

namespace {

const QString kCaption = QStringLiteral("automatisch aufs Messer wechseln");

int WidthAt(int stretch) {
    QFont font = ClassicFont(11);
    font.setStretch(stretch);
    return QFontMetrics(font).horizontalAdvance(kCaption);
}

// The widest stretch from 100 down to 75 at which the caption fits, else 75, by trying each.
int WidestFittingStretch(int room) {
    for (int stretch = 100; stretch > 75; --stretch) {
        if (WidthAt(stretch) <= room) return stretch;
    }
    return 75;
}

}  // namespace

class TextFittingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseClassicLook(); }

    void fitTextWidth_takesTheWidestStretchThatFits_data() {
        QTest::addColumn<int>("room");
        // Every room from just below the narrowest width to the full one, so that each step
        // where the width changes is met from both sides, and rooms no stretch fits. A font
        // engine that cannot narrow a face gives all stretches one width.
        const int full = WidthAt(100), narrowest = WidthAt(75);
        for (int room = narrowest - 2; room <= full + 1; ++room)
            QTest::addRow("room %d", room) << room;
        QTest::newRow("no room") << 0;
        QTest::newRow("negative room") << -5;
    }
    void fitTextWidth_takesTheWidestStretchThatFits() {
        QFETCH(int, room);
        QLabel label(kCaption);
        SetFont(label, 11);
        FitTextWidth(label, kCaption, room);
        QCOMPARE(label.font().stretch() == QFont::AnyStretch ? 100 : label.font().stretch(),
                 WidestFittingStretch(room));
    }

    void fitTextWidth_leavesTheFontOfAFittingText() {
        QLabel label(kCaption);
        SetFont(label, 11);
        const QFont before = label.font();
        FitTextWidth(label, kCaption, WidthAt(100));
        QCOMPARE(label.font(), before);
        FitTextWidth(label, QString(), -1);
        QCOMPARE(label.font().stretch() == QFont::AnyStretch ? 100 : label.font().stretch(), 75);
    }
};

QTEST_MAIN(TextFittingTest)
#include "text_fitting_test.moc"
