// A picture drawn stretched to its label, whose stretched copy can be made before it is shown.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace tastenwerk {

class StretchedPicture : public QLabel {
    Q_OBJECT
public:
    explicit StretchedPicture(QWidget* parent);

    // Shows `picture` stretched over the whole label. `stretched` is the picture already
    // stretched the way the label would do it, made ahead on any thread; it is drawn while it
    // has the size the label needs, and the label stretches the picture itself otherwise.
    void SetPicture(QImage picture, QImage stretched);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap stretched_;
};

// `picture` stretched to `size` as a label with scaled contents stretches its pixmap.
QImage StretchedCopy(const QImage& picture, QSize size);

}  // namespace tastenwerk
