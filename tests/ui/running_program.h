// The program as a user finds it after start-up, with a temporary game folder at hand.
#pragma once

#include "tests/ui/private_settings.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/application_frame.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

// A control of a window by its name; a missing one ends the test run with its name.
template <typename Control = QWidget>
Control* Find(QWidget* window, const QString& name) {
    auto* control = window->findChild<Control*>(name);
    if (control == nullptr)
        qFatal("%s has no control %s", qPrintable(window->objectName()), qPrintable(name));
    return control;
}

inline QWidget* KeyButton(int number) {
    return Find(tastenwerk::Form2, QStringLiteral("Button%1").arg(number));
}

inline QPushButton* Key(int number) { return qobject_cast<QPushButton*>(KeyButton(number)); }

class RunningProgram {
public:
    explicit RunningProgram(tastenwerk::ShellCalls& shell = tastenwerk::DesktopShell(),
                            const tastenwerk::Language& language = tastenwerk::SystemLanguage())
        : shell_(shell), language_(language) {
        QDir(game_.path()).mkdir(QStringLiteral("cstrike"));
        Start();
    }

    // Ends the program and starts it anew, as the user does; the game folder stays.
    void Restart() {
        frame_.reset();
        Start();
    }

    tastenwerk::ProgramState& State() { return frame_->State(); }

    // The temporary game folder, with an empty cstrike folder at first.
    QString GameFolder() const { return QDir::toNativeSeparators(game_.path()); }
    QString GameFile(const QString& name) const {
        return game_.filePath(QStringLiteral("cstrike/") + name);
    }
    void WriteGameFile(const QString& name, const QByteArray& bytes) const {
        QFile file(GameFile(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QByteArray ReadGameFile(const QString& name) const {
        QFile file(GameFile(name));
        if (!file.open(QIODevice::ReadOnly)) return QByteArray();
        return file.readAll();
    }

private:
    void Start() {
        frame_ = std::make_unique<tastenwerk::ApplicationFrame>(shell_, language_);
        frame_->ShowMainWindow();
    }

    // Made first and gone last: the settings are private and empty while the program runs.
    PrivateSettings settings_;
    QTemporaryDir game_;
    tastenwerk::ShellCalls& shell_;
    const tastenwerk::Language& language_;
    std::unique_ptr<tastenwerk::ApplicationFrame> frame_;
};

// Makes a window the active one and waits for it, so that typed keys reach it.
inline bool Activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Replaces the whole text of a field as a user does: select all, then type.
inline void TypeInto(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            QTest::keyClick(field, character.toLatin1());
        } else {
            // A letter of a German keyboard that has no key code of its own here.
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
}

// Types the program's game folder into the main window and opens the key picker, as a user does.
inline void OpenPicker(const RunningProgram& program) {
    TypeInto(tastenwerk::Form1->Edit2, program.GameFolder());
    QTest::mouseClick(tastenwerk::Form1->Button4, Qt::LeftButton);
}

// Chooses "Spruch binden" on the key picker with a click on its radio button.
inline void ChooseChatMode() {
    QRadioButton* chat = tastenwerk::Form2->RadioGroup1->Item(1);
    QTest::mouseClick(chat, Qt::LeftButton, {}, QPoint(6, chat->height() / 2));
}

// What a screen reader reads as a control's description.
inline QString Description(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}
