// Lays the radio buttons out one under the other, evenly over the frame's height.
#include "ui/radio_group.h"

#include <QFontMetrics>

namespace tastenwerk {

RadioGroup::RadioGroup(const QStringList& items, QWidget* parent) : QGroupBox(parent) {
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], this);
        items_.addButton(item, i);
    }
    connect(&items_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked) emit ItemChosen(index);
    });
    ArrangeItems();
}

int RadioGroup::ItemIndex() const { return items_.checkedId(); }

void RadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* item = items_.button(index)) item->setChecked(true);
}

QRadioButton* RadioGroup::Item(int index) const {
    return static_cast<QRadioButton*>(items_.button(index));
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeItems();
}

void RadioGroup::ArrangeItems() {
    const QList<QAbstractButton*> buttons = items_.buttons();
    if (buttons.isEmpty()) return;
    // Below a top margin of one text line, the items share the rest of the height equally.
    const int textHeight = QFontMetrics(font()).height();
    const int free = height() - textHeight - 5;
    const int itemHeight = free / static_cast<int>(buttons.size());
    const int topMargin = textHeight + 1 + (free % static_cast<int>(buttons.size())) / 2;
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setGeometry(8, topMargin + i * itemHeight, width() - 10, itemHeight);
    }
}

}  // namespace tastenwerk
