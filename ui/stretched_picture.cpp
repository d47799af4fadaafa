// Draws the picture from its stretched copy, so the first paint does not stretch it.
#include "ui/stretched_picture.h"

#include <QPainter>
#include <QStyle>

#include <utility>

namespace tastenwerk {

StretchedPicture::StretchedPicture(QWidget* parent) : QLabel(parent) { setScaledContents(true); }

void StretchedPicture::SetPicture(QImage picture, QImage stretched) {
    setPixmap(QPixmap::fromImage(std::move(picture)));
    stretched_ = QPixmap::fromImage(std::move(stretched));
}

QImage StretchedCopy(const QImage& picture, QSize size) {
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void StretchedPicture::paintEvent(QPaintEvent* event) {
    const QRect room =
        contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    const qreal ratio = devicePixelRatio();
    // Anything the copy was not made for goes the label's own way.
    if (stretched_.isNull() || !hasScaledContents() || !isEnabled() ||
        stretched_.size() != room.size() * ratio) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    QPixmap shown = stretched_;
    shown.setDevicePixelRatio(ratio);
    style()->drawItemPixmap(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()),
                            shown);
}

}  // namespace tastenwerk
