// A panel drawn with a lowered outer and a raised inner bevel, one pixel each.
#pragma once

#include <QWidget>

namespace tastenwerk {

class BevelPanel : public QWidget {
    Q_OBJECT
public:
    explicit BevelPanel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tastenwerk
