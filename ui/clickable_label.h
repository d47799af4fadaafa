// A label that reports a click of the left mouse button, for text used as a link.
#pragma once

#include <QLabel>

namespace tastenwerk {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    ClickableLabel(const QString& text, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tastenwerk
