// Starts the windows in their order, keeps one of them on screen and ends the program.
#include "ui/application_frame.h"

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/classic_look.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

// The compiled-in pictures live in this library; the program has to ask for them by name.
static void LoadPictures() { Q_INIT_RESOURCE(tastenwerk); }

namespace tastenwerk {

const QString ApplicationTitle = QStringLiteral("Tastenwerk 2.2");

namespace {

// Closing the main window ends the program, whichever window is on screen.
class MainWindowCloseWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) EndProgram();
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void CentreOnScreen(QWidget& window) {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QSize outer = window.frameGeometry().size();
    window.move(screen.width() / 2 - outer.width() / 2, screen.height() / 2 - outer.height() / 2);
}

void SwapWindows(QWidget& from, QWidget& to, bool centre) {
    from.hide();
    to.show();
    if (centre) CentreOnScreen(to);
}

void EndProgram() { QCoreApplication::quit(); }

ApplicationFrame::ApplicationFrame(ShellCalls& shell, const Language& language)
    : translations_(language), choices_(language) {
    LoadPictures();
    UseClassicLook();
    // Only the frame's own rules end the program, not the last window going out of sight.
    QApplication::setQuitOnLastWindowClosed(false);

    Form1 = new TForm1(state_, choices_, windows_, shell);
    mainWindowCloseWatcher_ = std::make_unique<MainWindowCloseWatcher>();
    Form1->installEventFilter(mainWindowCloseWatcher_.get());
    // The key picker and the about window are built the first time they are opened: until
    // then they are hidden either way, and building them costs as much as the main window.
    Form2.BuildWhenAsked([this] { return new TForm2(state_, choices_, windows_); });
    AboutBox.BuildWhenAsked([] { return new TAboutBox(); });
}

ApplicationFrame::~ApplicationFrame() {
    AboutBox.Clear();
    Form2.Clear();
    delete Form1;
    Form1 = nullptr;
}

void ApplicationFrame::ShowMainWindow() {
    Form1->show();
    // The outer size is known only now that the window is on screen.
    CentreOnScreen(*Form1);
}

}  // namespace tastenwerk
