// The classic desktop look of the three windows: style, button-face palette, fonts, glyphs.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QString>

class QCheckBox;
class QWidget;

namespace tastenwerk {

// Qt's built-in "Windows" style with its own button-face palette and the window font.
void UseClassicLook();

// "MS Sans Serif" where it is installed, otherwise a plain sans-serif, at a character height in
// pixels.
QFont ClassicFont(int pixelHeight, bool bold = false);

// Gives a control its own font.
void SetFont(QWidget& control, int pixelHeight, bool bold = false);

// Draws a control's text in `colour`.
void SetTextColour(QWidget& control, const QColor& colour);

// Paints a control's whole rectangle in `colour` behind its contents.
void SetBackgroundColour(QWidget& control, const QColor& colour);

// Narrows a control's font just enough that `text` fits into `room` pixels, keeping its height:
// the designed sizes assume "MS Sans Serif", and any other face is wider.
void FitTextWidth(QWidget& control, const QString& text, int room);

// The same for a check box's caption beside its tick box.
void FitCaption(QCheckBox& box);

// Makes the keyboard focus go from each control to the next one of `order`.
void SetTabOrder(const QList<QWidget*>& order);

// A picture-button glyph from the resources.
QIcon Glyph(const QString& resource);

}  // namespace tastenwerk
