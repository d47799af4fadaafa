// The desktop calls behind the main window's folder button and links, where Qt provides them:
// the folder dialog and the registered link handlers.
#include "ui/shell_calls.h"

#include "tests/ui/modal_script.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace tastenwerk;

namespace {

// Receives the links handed to the desktop.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

}  // namespace

class ShellCallsTest : public QObject {
    Q_OBJECT
private slots:
    // Folders only, with the title given, started in the home folder; a chosen folder comes back
    // with the system's separators, cancelling gives nothing.
    void browseForFolder_data() {
        QTest::addColumn<bool>("choose");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void browseForFolder() {
        QFETCH(bool, choose);
        QTemporaryDir chosen;
        QVERIFY(chosen.isValid());
        QWidget owner;
        QString title;
        QString startedIn;
        bool foldersOnly = false;
        ModalScript answers({[&](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            if (!files) return;
            title = files->windowTitle();
            startedIn = files->directory().absolutePath();
            foldersOnly = files->fileMode() == QFileDialog::Directory &&
                          files->testOption(QFileDialog::ShowDirsOnly);
            if (choose) {
                // Entering the folder and accepting with nothing selected chooses the folder
                // itself. Selecting it from its parent instead would depend on the dialog's
                // folder list, which fills in the background.
                files->setDirectory(chosen.path());
                dialog->accept();
            } else {
                files->reject();
            }
        }});
        const QString folder = BrowseForFolder(owner, QStringLiteral("Titel"));
        QCOMPARE(answers.seen.size(), 1);
        QCOMPARE(title, QStringLiteral("Titel"));
        QVERIFY(foldersOnly);
        QCOMPARE(startedIn, QDir::homePath());
        QCOMPARE(folder, choose ? QDir::toNativeSeparators(chosen.path()) : QString());
    }

    void openLink_handsTheLinkToTheDesktop() {
        LinkCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        QWidget owner;
        OpenLink(owner, QStringLiteral("mailto:a@example.org"));
        OpenLink(owner, QStringLiteral("https://www.example.org/x"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.opened, (QList<QUrl>{QUrl(QStringLiteral("mailto:a@example.org")),
                                              QUrl(QStringLiteral("https://www.example.org/x"))}));
    }
};

QTEST_MAIN(ShellCallsTest)
#include "shell_calls_test.moc"
