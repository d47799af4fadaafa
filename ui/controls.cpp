// Editable combo boxes without completion, and Enter on the windows' buttons.
#include "ui/controls.h"

#include <QCompleter>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace tastenwerk {

void MakeEditableWithoutCompleter(QComboBox& box) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    // A style that shows the list as a popup sets the list up when the box turns editable.
    if (box.style()->styleHint(QStyle::SH_ComboBox_Popup, &option, &box)) {
        box.setEditable(true);
        box.setCompleter(nullptr);
        return;
    }
    // A text field handed to the box without a completer gets one over the whole item list,
    // which costs as much as the rest of the box. An empty stand-in is cheap, and the box
    // deletes it when its completer is taken away.
    auto* field = new QLineEdit(&box);
    field->setPalette(box.palette());
    field->setCompleter(new QCompleter(field));
    box.setLineEdit(field);
    box.setCompleter(nullptr);
}

bool PressButtonOnEnter(const QKeyEvent& event, const QWidget& window, QPushButton* defaultButton) {
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) return false;
    if (auto* focused = qobject_cast<QPushButton*>(window.focusWidget())) {
        focused->click();
        return true;
    }
    if (defaultButton == nullptr) return false;
    defaultButton->click();
    return true;
}

}  // namespace tastenwerk
