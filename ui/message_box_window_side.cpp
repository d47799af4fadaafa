// Shows the information, question and error boxes, centred on the screen, and acts on Form1.
#include "ui/message_box_window_side.h"

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/application_frame.h"

#include <QMessageBox>
#include <QPushButton>

namespace tastenwerk {

namespace {

// A box without owner window is centred on the screen and blocks all three windows.
void ShowWithOneButton(const std::string& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, ApplicationTitle, QString::fromStdString(text), QMessageBox::NoButton);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

}  // namespace

void MessageBoxWindowSide::ShowInformation(const std::string& text) {
    ShowWithOneButton(text, QMessageBox::NoIcon);
}

bool MessageBoxWindowSide::AskReplace(const std::string& question) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"),
                    QString::fromStdString(question), QMessageBox::NoButton);
    QPushButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    // Closing the box counts as no, as Escape and "&Nein" do.
    return box.clickedButton() == yes;
}

void MessageBoxWindowSide::ShowFailure(const std::string& text) {
    ShowWithOneButton(text, QMessageBox::Critical);
}

void MessageBoxWindowSide::ClearFitSilencer() { Form1->CheckBox2->setChecked(false); }

void MessageBoxWindowSide::ReturnToMainWindow() { SwapWindows(*Form2, *Form1, /*centre=*/false); }

}  // namespace tastenwerk
