// Opening a key's menu on the key picker and choosing its entries, as a user does.
#pragma once

#include "tests/ui/running_program.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

// The menu that is open, once it shows; nullptr when none opens.
inline QMenu* OpenMenu() {
    QMenu* menu = nullptr;
    const bool shown = QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr && menu->isVisible();
    });
    return shown ? menu : nullptr;
}

// A right click on a key, as the window system delivers it.
inline QMenu* RightClick(int number) {
    QWidget* key = KeyButton(number);
    QTest::mouseClick(tastenwerk::Form2->windowHandle(), Qt::RightButton, {},
                      key->mapTo(tastenwerk::Form2, key->rect().center()));
    return OpenMenu();
}

// Clicks the entry with this text.
inline void Choose(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    }
    QFAIL(qPrintable("no entry " + text));
}
