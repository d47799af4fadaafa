// Opens the three windows through their own buttons, filled in as a user would, in the
// system's language, and saves a picture of each as the X server shows it: main_window.png,
// key_picker.png, about_window.png; then key_picker_tooltip.png, the key picker on a game folder
// with binds and the tool tip of a bound key open, and key_picker_menu.png, the same key's menu
// open; key_picker_press_key.png with "Taste drücken" on; box_replace.png, box_thanks.png and
// box_free.png, the replace question, the thanks and the freeing question with their second
// lines; main_window_folder.png, the main window saying what the game folder holds.
#include "core/script/key_table.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/application_frame.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolTip>

#include <array>
#include <cstdio>

namespace {

using namespace tastenwerk;

// Saves the screen's picture of `window`, and of as much more as `more` covers.
bool Shoot(QWidget& window, const QDir& folder, const QString& name, const QRect& more = {}) {
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    QTest::qWait(300);  // let every control paint itself
    const QRect frame = window.frameGeometry().united(more);
    const QPixmap picture =
        window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const QString path = folder.filePath(name);
    if (!picture.save(path)) return false;
    QTextStream(stdout) << path << " (" << window.windowTitle() << ")\n";
    return true;
}

// Once the next message box is up, saves its picture as `name` and closes it with its Escape
// button (for a question "Nein"), or its only one.
void ShootNextBox(const QDir& folder, const QString& name, bool& ok) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, folder, name, &ok] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        timer->stop();
        timer->deleteLater();
        ok = Shoot(*box, folder, name) && ok;
        QAbstractButton* button = box->escapeButton();
        if (button == nullptr && !box->buttons().isEmpty()) button = box->buttons().first();
        if (button != nullptr) button->click();
    });
    timer->start();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    ApplicationFrame frame;
    frame.ShowMainWindow();

    // The slots of the example road in the windows' language, so that the silencer option
    // shows too.
    const Language& language = SystemLanguage();
    for (std::size_t slot = 0; slot < 3; ++slot) {
        const std::string_view label = language.ItemLabels[std::array{15, 25, 31}[slot]];
        Form1->Slots()[slot]->setEditText(
            QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
    }
    bool ok = Shoot(*Form1, folder, QStringLiteral("main_window.png"));

    // A chosen key, and the chat line mode, which shows its two extra controls.
    Form1->Button4->click();
    Form2->findChild<QPushButton*>(QStringLiteral("Button2"))->click();
    Form2->RadioGroup1->SetItemIndex(1);
    ok = ok && Shoot(*Form2, folder, QStringLiteral("key_picker.png"));

    Form2->BitBtn1->click();
    Form1->BitBtn1->click();
    ok = ok && Shoot(*AboutBox, folder, QStringLiteral("about_window.png"));

    // A game folder whose config.cfg binds the example road to F1 and a chat line to F2; the
    // mouse rests on F1. A tool tip is a window of its own, so the screen is taken around both.
    QTemporaryDir game;
    QDir(game.path()).mkdir(QStringLiteral("cstrike"));
    QFile config(game.filePath(QStringLiteral("cstrike/config.cfg")));
    ok = ok && config.open(QIODevice::WriteOnly) &&
         config.write(
             "bind \"F1\" \"buy; ms4; ms3; buy; ms8; ms2; buy; ms8; ms3; buy; ms8; ms3; "
             "buy; ms8; ms4; buy; ms8; ms5; zu; zu; zu; zu;\"\r\n"
             "bind \"F2\" \"say gg\"\r\n"
             "bind \"F3\" \"autobuy\"\r\n") > 0;
    config.close();
    AboutBox->OKButton->click();
    Form1->Edit2->setText(QDir::toNativeSeparators(game.path()));
    Form1->Button4->click();
    QWidget* f1 = Form2->findChild<QPushButton*>(QStringLiteral("Button2"));
    if (ok && QTest::qWaitForWindowExposed(Form2)) {
        const QPoint at = f1->mapToGlobal(QPoint(f1->width() / 2, f1->height() / 2));
        QHelpEvent hover(QEvent::ToolTip, f1->rect().center(), at);
        QApplication::sendEvent(f1, &hover);
        ok = QTest::qWaitFor([] { return QToolTip::isVisible(); });
        QWidget* tip = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible())
                tip = window;
        ok = ok && tip != nullptr &&
             Shoot(*Form2, folder, QStringLiteral("key_picker_tooltip.png"), tip->geometry());
    } else {
        ok = false;
    }

    // The menu of F1, as a right click on it opens it.
    QToolTip::hideText();
    if (ok) {
        Form2->ShowKeyMenu(*KeyForButton(language.Keys, "Button2"),
                           f1->mapToGlobal(QPoint(f1->width() / 2, 20)));
        QMenu* menu = Form2->KeyMenu;
        ok = menu != nullptr && QTest::qWaitForWindowExposed(menu) &&
             Shoot(*Form2, folder, QStringLiteral("key_picker_menu.png"), menu->geometry());
        if (menu != nullptr) menu->close();
    }

    // "Taste drücken" on.
    Form2->SpeedButton1->click();
    ok = ok && Shoot(*Form2, folder, QStringLiteral("key_picker_press_key.png"));
    Form2->SpeedButton1->click();

    // The replace question about F3, answered no; the thanks for the buy script on F4; the
    // freeing question about F2, answered no.
    Form2->RadioGroup1->SetItemIndex(0);
    Form2->findChild<QPushButton*>(QStringLiteral("Button4"))->click();
    ShootNextBox(folder, QStringLiteral("box_replace.png"), ok);
    Form2->BitBtn2->click();
    Form1->Button4->click();
    Form2->findChild<QPushButton*>(QStringLiteral("Button5"))->click();
    ShootNextBox(folder, QStringLiteral("box_thanks.png"), ok);
    Form2->BitBtn2->click();
    Form1->Button4->click();
    ShootNextBox(folder, QStringLiteral("box_free.png"), ok);
    Form2->FreeKeyClick(*KeyForButton(language.Keys, "Button3"));
    Form2->BitBtn1->click();

    // The main window on a folder of today's game.
    QFile liblist(game.filePath(QStringLiteral("cstrike/liblist.gam")));
    ok = ok && liblist.open(QIODevice::WriteOnly) &&
         liblist.write("game \"Counter-Strike\"\r\nversion \"1.6\"\r\n") > 0;
    liblist.close();
    QFile sdl2(game.filePath(QStringLiteral("libSDL2-2.0.so.0")));
    ok = ok && sdl2.open(QIODevice::WriteOnly);
    sdl2.close();
    Form1->Edit2->setText(QDir::toNativeSeparators(game.path()) + QDir::separator());
    ok = ok && Shoot(*Form1, folder, QStringLiteral("main_window_folder.png"));
    return ok ? 0 : 1;
}
