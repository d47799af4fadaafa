// The about window: product, version, the game it is made for and a short help text.
#pragma once

#include "ui/bevel_panel.h"
#include "ui/window_reference.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace tastenwerk {

class TAboutBox : public QWidget {
    Q_OBJECT
public:
    TAboutBox();

    BevelPanel* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Comments;
    QPushButton* OKButton;
    QPlainTextEdit* Memo1;
    QLabel* Label1;

public slots:
    void OKButtonClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormClose();
};

// The about window, built when it is first asked for, after the main window.
extern WindowReference<TAboutBox> AboutBox;

}  // namespace tastenwerk
