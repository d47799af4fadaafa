// Where the folder dialog starts on Linux: Half-Life in a Steam library, else the home folder.
#include "ui/shell_calls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace tastenwerk;

class FolderDialogStartTest : public QObject {
    Q_OBJECT
private slots:
    // Folders to make below a temporary root (home is "home"), the text of the native Steam's
    // library list ("@" stands for the root), and where the dialog is to start.
    void start_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("libraryList");
        QTest::addColumn<QString>("expected");
        const QString native = QStringLiteral("home/.local/share/Steam");
        const QString halfLife = QStringLiteral("/steamapps/common/Half-Life");
        QTest::newRow("no Steam") << QStringList{QStringLiteral("home")} << QString()
                                  << QStringLiteral("home");
        QTest::newRow("Steam without Half-Life")
            << QStringList{native + QStringLiteral("/steamapps/common/Other")} << QString()
            << QStringLiteral("home");
        QTest::newRow("native Steam")
            << QStringList{native + halfLife} << QString() << native + halfLife;
        QTest::newRow("older Steam link")
            << QStringList{QStringLiteral("home/.steam/steam") + halfLife} << QString()
            << QStringLiteral("home/.steam/steam") + halfLife;
        QTest::newRow("native Steam before the older link")
            << QStringList{native + halfLife, QStringLiteral("home/.steam/steam") + halfLife}
            << QString() << native + halfLife;
        QTest::newRow("a listed library, the first that holds it")
            << QStringList{native + QStringLiteral("/steamapps"),
                           QStringLiteral("disk1/Steam/steamapps/common/Other"),
                           QStringLiteral("disk2/Steam") + halfLife,
                           QStringLiteral("disk3/Steam") + halfLife}
            << QStringLiteral(
                   "\"libraryfolders\" { \"0\" { \"path\" \"@/disk1/Steam\" }"
                   " \"1\" { \"path\" \"@/disk2/Steam\" }"
                   " \"2\" { \"path\" \"@/disk3/Steam\" } }")
            << QStringLiteral("disk2/Steam") + halfLife;
        QTest::newRow("a relative library path is passed over")
            << QStringList{native + QStringLiteral("/steamapps"),
                           QStringLiteral("home/disk/Steam") + halfLife}
            << QStringLiteral("\"libraryfolders\" { \"0\" { \"path\" \"disk/Steam\" } }")
            << QStringLiteral("home");
        QTest::newRow("a broken list")
            << QStringList{native + QStringLiteral("/steamapps")}
            << QStringLiteral("\"libraryfolders\" { \"0\" { \"path\" \"@/nowhere")
            << QStringLiteral("home");
    }
    void start() {
        QFETCH(QStringList, folders);
        QFETCH(QString, libraryList);
        QFETCH(QString, expected);
        QTemporaryDir root;
        for (const QString& folder : folders) QVERIFY(QDir(root.path()).mkpath(folder));
        if (!libraryList.isEmpty()) {
            QFile list(root.filePath(
                QStringLiteral("home/.local/share/Steam/steamapps/libraryfolders.vdf")));
            QVERIFY(list.open(QIODevice::WriteOnly));
            const QByteArray text = libraryList.replace(QLatin1Char('@'), root.path()).toUtf8();
            QCOMPARE(list.write(text), text.size());
        }
        QCOMPARE(FolderDialogStart(root.filePath(QStringLiteral("home"))), root.filePath(expected));
    }

    // A pipe where the list belongs is not read: reading it would wait for a writer forever.
    void start_aPipeForTheListIsPassedOver() {
        QTemporaryDir root;
        const QString steamapps =
            root.filePath(QStringLiteral("home/.local/share/Steam/steamapps"));
        QVERIFY(QDir().mkpath(steamapps));
        QCOMPARE(mkfifo(QFile::encodeName(steamapps + QStringLiteral("/libraryfolders.vdf")), 0600),
                 0);
        QCOMPARE(FolderDialogStart(root.filePath(QStringLiteral("home"))),
                 root.filePath(QStringLiteral("home")));
    }
};

QTEST_GUILESS_MAIN(FolderDialogStartTest)
#include "folder_dialog_start_test.moc"
