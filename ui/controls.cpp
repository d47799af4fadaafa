// Enter on the windows' buttons.
#include "ui/controls.h"

namespace tastenwerk {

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
