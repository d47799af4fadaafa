// Paints the panel's two bevels in the palette's shadow and light colours.
#include "ui/bevel_panel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace tastenwerk {

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    qDrawShadePanel(&painter, outer, palette(), /*sunken=*/true, 1);
    qDrawShadePanel(&painter, outer.adjusted(1, 1, -1, -1), palette(), /*sunken=*/false, 1);
}

}  // namespace tastenwerk
