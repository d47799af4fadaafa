// Opens the three windows through their own buttons, filled in as a user would, and saves a
// picture of each as the X server shows it: main_window.png, key_picker.png, about_window.png.
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/application_frame.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QTextStream>

#include <cstdio>

namespace {

using namespace tastenwerk;

bool Shoot(QWidget& window, const QDir& folder, const QString& name) {
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    QTest::qWait(300);  // let every control paint itself
    const QRect frame = window.frameGeometry();
    const QPixmap picture =
        window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const QString path = folder.filePath(name);
    if (!picture.save(path)) return false;
    QTextStream(stdout) << path << " (" << window.windowTitle() << ")\n";
    return true;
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

    // The slots of the example road, so that the silencer option shows too.
    Form1->ComboBox1->setEditText(QStringLiteral("43 M4A1"));
    Form1->ComboBox2->setEditText(QStringLiteral("82 Panzerung + Helm"));
    Form1->ComboBox3->setEditText(QStringLiteral("alle Granaten"));
    bool ok = Shoot(*Form1, folder, QStringLiteral("main_window.png"));

    // A chosen key, and the chat line mode, which shows its two extra controls.
    Form1->Button4->click();
    Form2->findChild<QPushButton*>(QStringLiteral("Button2"))->click();
    Form2->RadioGroup1->SetItemIndex(1);
    ok = ok && Shoot(*Form2, folder, QStringLiteral("key_picker.png"));

    Form2->BitBtn1->click();
    Form1->BitBtn1->click();
    ok = ok && Shoot(*AboutBox, folder, QStringLiteral("about_window.png"));
    return ok ? 0 : 1;
}
