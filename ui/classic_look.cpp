// Applies the classic look: Qt's "Windows" style, its palette and "MS Sans Serif" fonts.
#include "ui/classic_look.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

namespace tastenwerk {

void UseClassicLook() {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(style);
        // The desktop's colour theme would otherwise replace the style's button face.
        QApplication::setPalette(style->standardPalette());
    }
    QApplication::setFont(ClassicFont(11));
}

QFont ClassicFont(int pixelHeight, bool bold) {
    QFont font;
    // Faces with the metrics of Arial come closest to its widths; DejaVu Sans is much wider.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void SetFont(QWidget& control, int pixelHeight, bool bold) {
    control.setFont(ClassicFont(pixelHeight, bold));
}

void SetTextColour(QWidget& control, const QColor& colour) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    control.setPalette(palette);
}

void SetBackgroundColour(QWidget& control, const QColor& colour) {
    QPalette palette = control.palette();
    palette.setColor(control.backgroundRole(), colour);
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

void FitTextWidth(QWidget& control, const QString& text, int room) {
    const QFont own = control.font();
    QFont font = own;
    const auto width = [&font, &text](int stretch) {
        font.setStretch(stretch);
        return QFontMetrics(font).horizontalAdvance(text);
    };
    // The widest stretch from 100 down to 75 at which the text fits, else 75. Every stretch
    // measured loads a font of its own, so the search starts where the width in proportion to
    // the stretch would just fit, and steps from there to the last stretch that fits. A font
    // that leaves the stretch open is drawn at 100, and its own font is loaded already.
    const bool ownIsFull = own.stretch() == QFont::AnyStretch || own.stretch() == 100;
    int stretch = 100;
    if (const int full = ownIsFull ? QFontMetrics(own).horizontalAdvance(text) : width(100);
        full > room) {
        stretch = full > 0 ? std::clamp(100 * std::max(room, 0) / full, 75, 99) : 75;
        if (width(stretch) <= room) {
            while (stretch < 99 && width(stretch + 1) <= room) ++stretch;
        } else {
            while (stretch > 75 && width(--stretch) > room) {
            }
        }
    }
    font.setStretch(stretch);
    if (stretch != 100) control.setFont(font);
}

void FitCaption(QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    const QRect room = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    FitTextWidth(box, box.text(), room.width());
}

void SetTabOrder(const QList<QWidget*>& order) {
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

QIcon Glyph(const QString& resource) { return QIcon(QPixmap(resource)); }

}  // namespace tastenwerk
