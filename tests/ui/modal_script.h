// Answers modal dialogs opened inside nested exec() loops, one scripted action per new dialog,
// and records what each message box looked like.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

class ModalScript : public QObject {
public:
    struct Seen {
        QString title, text;
        Qt::TextFormat textFormat = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool hasIconPixmap = false;
        QStringList buttons;
        QString defaultButton, escapeButton;
        QRect frame;  // where the box stood on the screen
        Qt::WindowModality modality = Qt::NonModal;
    };
    using Action = std::function<void(QDialog*)>;

    explicit ModalScript(QList<Action> actions) : actions_(std::move(actions)) {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &ModalScript::Tick);
        timer_.start();
    }
    QList<Seen> seen;
    int forcedClosures = 0;  // dialogs rejected so that a wrong answer fails instead of hanging

    // Clicks the message box button with this text, as the mouse does.
    static Action Click(const QString& buttonText) {
        return [buttonText](QDialog* dialog) {
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                if (button->text() == buttonText) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            }
        };
    }
    // Presses a key on the dialog, or on its focused control.
    static Action Key(Qt::Key key, bool toFocusWidget = false) {
        return [key, toFocusWidget](QDialog* dialog) {
            QWidget* target =
                toFocusWidget && dialog->focusWidget() ? dialog->focusWidget() : dialog;
            QTest::keyClick(target, key);
        };
    }
    // Closes the dialog as its title bar's close box does.
    static Action CloseBox() {
        return [](QDialog* dialog) { dialog->close(); };
    }

private:
    void Tick() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;  // exec() not reached yet: poll again
        if (dialog == current_) {                     // the action did not close it
            if (++stuckTicks_ > 100) {
                ++forcedClosures;
                dialog->reject();
            }
            return;
        }
        // Shortcuts such as Alt+J reach only the active window, and a busy machine may show the
        // dialog a little before it activates it: wait for that, for a second at most.
        if (dialog != waitingFor_) {
            waitingFor_ = dialog;
            activationTicks_ = 0;
        }
        if (!dialog->isActiveWindow() && ++activationTicks_ <= 100) return;
        current_ = dialog;
        stuckTicks_ = 0;
        Seen s;
        s.frame = dialog->frameGeometry();
        s.modality = dialog->windowModality();
        s.title = dialog->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            s.text = box->text();
            s.textFormat = box->textFormat();
            s.icon = box->icon();
            s.hasIconPixmap = !box->iconPixmap().isNull();
            s.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            s.escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
            for (QAbstractButton* b : box->buttons()) s.buttons << b->text();
        }
        seen << s;
        if (actions_.isEmpty()) {
            ++forcedClosures;
            dialog->reject();
            return;
        }
        actions_.takeFirst()(dialog);
    }

    QList<Action> actions_;
    QTimer timer_;
    QPointer<QDialog> current_;
    QPointer<QDialog> waitingFor_;
    int stuckTicks_ = 0;
    int activationTicks_ = 0;
};
