// Builds the about window and leads back to the main window.
#include "ui/Unit3.h"

#include "ui/Unit1.h"
#include "ui/application_frame.h"
#include "ui/classic_look.h"
#include "ui/controls.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPixmap>

namespace tastenwerk {

WindowReference<TAboutBox> AboutBox;

namespace {

// The fifteen lines of the help text, between rows of 33 double quotes at its top.
QString HelpText() {
    return TAboutBox::tr(
        "\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\n"
        "Nun, was macht dieses Programm?\n"
        "\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\n"
        "Es erstellt Kaufscripts für den Half-Life Mod : Counter-Strike.\n"
        "Das bedeutet das man mit einem Tastendruck mehrere Waffen\n"
        "und Ausrüstungsgegenstände kaufen kann. Wer das im Internet\n"
        "macht hat echt nen Vorteil. Sehr wichtig auf Karten ohne \n"
        "Freezetime, dann hat man immer so 2 Sekunden Vorsprung!\n"
        "\n"
        "Seit Version 2.2 kann man sofort aufs Messer wechseln lassen.\n"
        "Danach wird durch einen Mausklick auf seien Erstwaffe \n"
        "gewechselt.\n"
        "Auch kann man jetzt sofort den Schalldämpfer auf die M4A1\n"
        "schrauben lassen.\n"
        "Das Programm ist für schnelle Rechner optimiert ( >400 MHz )...");
}

// A label whose size follows its text.
QLabel* TextLabel(const char* name, const QString& text, int left, int top, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

}  // namespace

TAboutBox::TAboutBox()
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("Info"));
    setFixedSize(359, 375);
    SetFont(*this, 11);

    Panel1 = Place(new BevelPanel(this), "Panel1", 0, 8, 353, 329);

    ProgramIcon = Place(new QLabel(Panel1), "ProgramIcon", 8, 8, 65, 57);
    ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/program_icon.bmp")));
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setAccessibleName(tr("Programmbild Tastenwerk"));

    ProductName = TextLabel("ProductName", QStringLiteral("Morvens Tastnwerk"), 88, 16, Panel1);
    Version = TextLabel("Version", tr("Version 2.22 (12.2.2002)"), 88, 40, Panel1);
    Copyright = TextLabel("Copyright", tr("Freeware – Weitergabe erwünscht"), 112, 80, Panel1);

    Comments = new QLabel(tr("Benutzung auf eigene Gefahr."), Panel1);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setWordWrap(true);
    Comments->setGeometry(96, 96, 175, Comments->heightForWidth(175));

    Memo1 = Place(new QPlainTextEdit(HelpText(), Panel1), "Memo1", 16, 112, 321, 209);
    Memo1->setReadOnly(true);
    Memo1->setAccessibleName(tr("Hilfetext"));
    // Read-only, yet the caret can be placed and text selected, with mouse and keyboard.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    // A narrow inner margin, as a classic memo has, leaves room for all fifteen lines.
    Memo1->document()->setDocumentMargin(2);

    Label1 = TextLabel("Label1", tr("optimiert für Counter-Strike Version 1.3"), 88, 56, Panel1);

    // Created after the help text, so that the help text comes first in the tab order.
    OKButton = Place(new QPushButton(tr("OK"), this), "OKButton", 143, 340, 75, 25);
    OKButton->setDefault(true);

    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::OKButtonClick() { SwapWindows(*this, *Form1, /*centre=*/false); }

void TAboutBox::FormClose() { SwapWindows(*this, *Form1, /*centre=*/false); }

void TAboutBox::closeEvent(QCloseEvent* event) {
    FormClose();
    // Closing has become hiding; nothing more is to be closed.
    event->ignore();
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // The read-only help text passes its keys on, but a multi-line text keeps its returns: Enter
    // there changes nothing and closes nothing.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == Memo1) {
        event->accept();
        return;
    }
    // Enter anywhere else means "OK", the default button, or the focused button.
    if (!PressButtonOnEnter(*event, *this, OKButton)) QWidget::keyPressEvent(event);
}

}  // namespace tastenwerk
