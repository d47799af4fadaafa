// Editable combo boxes without completion, and Enter on the windows' buttons.
#include "ui/controls.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <utility>

namespace tastenwerk {

namespace {

// A combo box builds its list inside a popup it makes its child, and hands the list to the popup
// while the popup is being made: the namer watches the box for new child widgets and those for
// the list arriving in the popup window, and names the list before the box gives it to anyone.
class ListNamer final : public QObject {
public:
    ListNamer(QComboBox& box, QString name) : QObject(&box), box_(box), name_(std::move(name)) {
        box.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            auto* list = qobject_cast<QAbstractItemView*>(child);
            if (list && watched != &box_ && static_cast<QWidget*>(watched)->isWindow()) {
                list->setAccessibleName(name_);
                box_.removeEventFilter(this);
                for (const QPointer<QObject>& watchedChild : std::as_const(watchedChildren_)) {
                    if (watchedChild) watchedChild->removeEventFilter(this);
                }
                watchedChildren_.clear();
            } else if (watched == &box_ && child->isWidgetType()) {
                child->installEventFilter(this);
                watchedChildren_ << child;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox& box_;
    QString name_;
    QList<QPointer<QObject>> watchedChildren_;
};

}  // namespace

void NameListWhenBuilt(QComboBox& box, const QString& name) { new ListNamer(box, name); }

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
