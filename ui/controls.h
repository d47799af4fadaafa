// Helpers the three windows share for their controls: naming and placing one, and Enter on
// buttons.
#pragma once

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace tastenwerk {

// Gives a control its name and its place in client pixels.
template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

// Makes `box` editable, with no completer on its text field.
void MakeEditableWithoutCompleter(QComboBox& box);

// Gives the list of `box` the accessible name `name` as soon as the box builds the list, which it
// does the first time anything asks for it: building it at once costs about as much as the rest of
// the box, and screen readers read the name only once the list exists.
void NameListWhenBuilt(QComboBox& box, const QString& name);

// Enter on a focused button presses it, as Space does; elsewhere in the window it presses
// `defaultButton`, if there is one. True when the key was Enter and has been handled.
bool PressButtonOnEnter(const QKeyEvent& event, const QWidget& window,
                        QPushButton* defaultButton = nullptr);

}  // namespace tastenwerk
