// The main window says what the game folder holds as soon as it is typed, chosen or remembered,
// beside the folder field's caption; the folder dialog opens at the folder typed, and choosing the
// cstrike folder takes Half-Life above it.
#include "tests/ui/running_program.h"
#include "ui/Unit1.h"
#include "ui/game_folder_memory.h"
#include "ui/shell_calls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tastenwerk;

namespace {

// Stands in for the desktop: records where the folder dialog was to start, answers `folder`.
class StartRecordingShell : public ShellCalls {
public:
    QString folder;
    QStringList starts;
    QString BrowseForFolder(QWidget&, const QString&) override { return folder; }
    QString BrowseForFolderFrom(QWidget&, const QString&, const QString& start) override {
        starts << start;
        return folder;
    }
    void OpenLink(QWidget&, const QString&) override {}
};

}  // namespace

class FolderFindingTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        shell_ = StartRecordingShell();
        program_ = std::make_unique<RunningProgram>(shell_);
    }
    void cleanup() { program_.reset(); }

    // A label of its own beside the caption, where the seeded controls leave the background free.
    void label_standsBesideTheCaption() {
        const QRect place = Form1->Label5->geometry();
        QCOMPARE(place.top(), 128);
        QCOMPARE(place.height(), 16);
        QVERIFY(place.left() >= 192);
        QVERIFY(place.right() < Form1->width());
        QVERIFY(!Form1->Label5->geometry().intersects(Form1->Label1->geometry()));
        QVERIFY(!Form1->Label5->geometry().intersects(Form1->Edit2->geometry()));
        QVERIFY(Form1->Label5->isVisible());
    }

    // Typed, with a separator at the end or the cstrike folder itself: each change of the text
    // says at once what the folder holds now.
    void typed_saysWhatTheFolderHolds() {
        const QString folder = program_->GameFolder();
        TypeInto(Form1->Edit2, folder + QDir::separator() + QStringLiteral("missing"));
        QCOMPARE(Form1->Label5->text(), QStringLiteral("Ordner nicht gefunden"));
        QTemporaryDir empty;
        TypeInto(Form1->Edit2, QDir::toNativeSeparators(empty.path()));
        QCOMPARE(Form1->Label5->text(), QStringLiteral("kein cstrike-Ordner"));
        TypeInto(Form1->Edit2, folder);
        QCOMPARE(Form1->Label5->text(),
                 QStringLiteral("config.cfg fehlt: das Spiel einmal starten"));
        program_->WriteGameFile("config.cfg", QByteArray());
        program_->WriteGameFile("liblist.gam", "version \"1.5\"\r\n");
        TypeInto(Form1->Edit2, folder + QDir::separator());
        QCOMPARE(Form1->Label5->text(), QStringLiteral("Counter-Strike 1.5"));
        TypeInto(Form1->Edit2, QDir::toNativeSeparators(program_->GameFile(QString())));
        QCOMPARE(Form1->Label5->text(), QStringLiteral("Counter-Strike 1.5"));
        // The pass takes the folder as understood: it reads config.cfg in cstrike below it.
        QCOMPARE(Form1->GameFolder(), folder.toStdString());
        Form1->Edit2->clear();
        QCOMPARE(Form1->Label5->text(), QStringLiteral("kein Ordner angegeben"));
    }

    void remembered_isCheckedAtTheStart() {
        program_->WriteGameFile("config.cfg", QByteArray());
        program_->WriteGameFile("liblist.gam", "version \"1.6\"\r\n");
        RememberGameFolder(program_->GameFolder());
        program_->Restart();
        QCOMPARE(Form1->Edit2->text(), program_->GameFolder());
        QCOMPARE(Form1->Label5->text(), QStringLiteral("Counter-Strike 1.6"));
    }

    // The dialog opens at the folder typed; the cstrike folder chosen gives Half-Life above it.
    void chosen_cstrikeTakesTheFolderAboveIt() {
        program_->WriteGameFile("config.cfg", QByteArray());
        const QString folder = program_->GameFolder();
        TypeInto(Form1->Edit2, folder + QDir::separator());
        shell_.folder = folder + QDir::separator() + QStringLiteral("cstrike");
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        QCOMPARE(shell_.starts, QStringList{folder});
        QCOMPARE(Form1->Edit2->text(), folder);
        QCOMPARE(Form1->Label5->text(), QStringLiteral("Counter-Strike, Version unbekannt"));
    }

    // The real dialog's start: the folder typed where it is one, else where it would start.
    void dialogStart_isTheFolderTyped() {
        const QString folder = program_->GameFolder();
        QCOMPARE(FolderDialogStartAt(folder, QStringLiteral("anders")), folder);
        QCOMPARE(FolderDialogStartAt(folder + QStringLiteral("/fehlt"), QStringLiteral("anders")),
                 QStringLiteral("anders"));
        QCOMPARE(FolderDialogStartAt(QString(), QStringLiteral("anders")),
                 QStringLiteral("anders"));
    }

private:
    StartRecordingShell shell_;
    std::unique_ptr<RunningProgram> program_;
};

QTEST_MAIN(FolderFindingTest)
#include "folder_finding_test.moc"
