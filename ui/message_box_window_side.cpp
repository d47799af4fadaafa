// Shows the information, question and error boxes, centred on the screen, acts on Form1 and
// remembers the game folder.
#include "ui/message_box_window_side.h"

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/application_frame.h"
#include "ui/game_folder_memory.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tastenwerk {

namespace {

// A box without owner window, so it blocks all three windows; it stands in the middle of the
// screen by the same rule as the windows.
class CentredMessageBox : public QMessageBox {
public:
    CentredMessageBox(Icon icon, const QString& title, const std::string& text)
        : QMessageBox(icon, title, QString::fromStdString(text), NoButton) {
        // The texts hold what the user typed or the game's files hold, such as a chat line
        // that looks like markup: each is shown as written.
        setTextFormat(Qt::PlainText);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // gives the box its final size
        CentreOnScreen(*this);
    }
};

void ShowWithOneButton(const std::string& text, QMessageBox::Icon icon) {
    CentredMessageBox box(icon, ApplicationTitle, text);
    QPushButton* ok = box.addButton(QCoreApplication::translate("MessageBoxWindowSide", "OK"),
                                    QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

}  // namespace

void MessageBoxWindowSide::ShowInformation(const std::string& text) {
    ShowWithOneButton(text, QMessageBox::NoIcon);
}

bool MessageBoxWindowSide::AskReplace(const std::string& question) {
    CentredMessageBox box(QMessageBox::Critical,
                          QCoreApplication::translate("MessageBoxWindowSide", "Fehler"), question);
    QPushButton* yes = box.addButton(QCoreApplication::translate("MessageBoxWindowSide", "&Ja"),
                                     QMessageBox::YesRole);
    QPushButton* no = box.addButton(QCoreApplication::translate("MessageBoxWindowSide", "&Nein"),
                                    QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    // Closing the box counts as no, as Escape and "&Nein" do.
    return box.clickedButton() == yes;
}

void MessageBoxWindowSide::ShowFailure(const std::string& text) {
    ShowWithOneButton(text, QMessageBox::Critical);
}

void MessageBoxWindowSide::ClearFitSilencer() { Form1->ClearFitSilencer(); }

void MessageBoxWindowSide::ReturnToMainWindow() { SwapWindows(*Form2, *Form1, /*centre=*/false); }

void MessageBoxWindowSide::ConfigRead(const std::string& gameFolder) {
    RememberGameFolder(QString::fromStdString(gameFolder));
}

}  // namespace tastenwerk
