// Reads and writes the remembered game folder with QSettings in the system's own place.
#include "ui/game_folder_memory.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tastenwerk {

const QString SettingsOrganisation = QStringLiteral("Tastenwerk");
const QString SettingsApplication = QStringLiteral("Tastenwerk");

namespace {

const QString kSeededFolder = QStringLiteral("d:\\half-life");
const QString kGameFolderKey = QStringLiteral("GameFolder");

// The program's settings in the default format, which is the system's own (the registry on
// Windows, a file in the user's configuration folder elsewhere); the window tests switch it to
// a file of their own.
QSettings ProgramSettings() {
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, SettingsOrganisation,
                     SettingsApplication);
}

}  // namespace

QString StartGameFolder() {
    const QSettings settings = ProgramSettings();
    const QString folder = settings.value(kGameFolderKey).toString();
    // A folder that has gone or lost its game since is not offered again.
    if (folder.isEmpty() || !QFileInfo(QDir(folder).filePath(QStringLiteral("cstrike"))).isDir())
        return kSeededFolder;
    return folder;
}

void RememberGameFolder(const QString& folder) {
    QSettings settings = ProgramSettings();
    settings.setValue(kGameFolderKey, folder);
}

}  // namespace tastenwerk
