// A frame without a title holding radio buttons in one column; one of them is chosen.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

namespace tastenwerk {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QStringList& items, QWidget* parent);

    // The number of the chosen item, counted from 0; -1 when none is chosen.
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const;

signals:
    // A different item has been chosen, by mouse, keyboard or SetItemIndex.
    void ItemChosen(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ArrangeItems();

    QButtonGroup items_;
};

}  // namespace tastenwerk
