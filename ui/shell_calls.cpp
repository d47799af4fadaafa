// On Windows the shell's own folder dialog and ShellExecuteA; elsewhere Qt's equivalents.
#include "ui/shell_calls.h"

#include <QWidget>

#ifdef _WIN32
// windows.h has to come before the shell's headers.
// clang-format off
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
// clang-format on
#else
#include "core/steam_library_folders.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <string>
#endif

namespace tastenwerk {

#ifdef _WIN32

QString BrowseForFolder(QWidget& owner, const QString& title) {
    const QByteArray titleText = title.toLocal8Bit();
    char displayName[MAX_PATH + 1] = {};  // filled by the shell, not used
    BROWSEINFOA info = {};
    info.hwndOwner = reinterpret_cast<HWND>(owner.winId());
    info.pidlRoot = nullptr;  // start at the desktop
    info.pszDisplayName = displayName;
    info.lpszTitle = titleText.constData();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = nullptr;  // no callback: nothing is preselected
    LPITEMIDLIST items = SHBrowseForFolderA(&info);
    if (items == nullptr) return QString();
    char path[MAX_PATH + 1] = {};
    const bool isFolder = SHGetPathFromIDListA(items, path) != FALSE;
    IMalloc* shellAllocator = nullptr;
    if (SUCCEEDED(SHGetMalloc(&shellAllocator))) {
        shellAllocator->Free(items);
        shellAllocator->Release();
    }
    return isFolder ? QString::fromLocal8Bit(path) : QString();
}

void OpenLink(QWidget& owner, const QString& link) {
    const QByteArray file = link.toLocal8Bit();
    ShellExecuteA(reinterpret_cast<HWND>(owner.winId()), "open", file.constData(), "", "c:\\",
                  SW_SHOWNORMAL);
}

#else

namespace {

// Where Steam keeps its own library below the home folder: the native package, the link its
// older versions made, and the Flatpak.
const char* const kSteamFolders[] = {".local/share/Steam", ".steam/steam",
                                     ".var/app/com.valvesoftware.Steam/.local/share/Steam"};

// Steam's list of its libraries is a few kilobytes; anything far larger is not one.
constexpr qint64 kLargestLibraryList = 1 << 20;

// The libraries that a Steam folder's libraryfolders.vdf lists. A list that is missing or cannot
// be read adds none: the dialog's start folder is a convenience, and the home folder serves.
QStringList ListedLibraries(const QString& steamFolder) {
    const QString path = steamFolder + QStringLiteral("/steamapps/libraryfolders.vdf");
    // Only a regular file of a plausible size is read, so that a pipe or a device there cannot
    // keep the dialog from opening.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargestLibraryList) return {};
    QFile list(path);
    if (!list.open(QIODevice::ReadOnly)) return {};
    const QByteArray text = list.read(kLargestLibraryList);
    if (list.error() != QFileDevice::NoError) return {};
    QStringList libraries;
    for (const std::string& folder :
         SteamLibraryFolders(std::string_view(text.constData(), text.size())))
        libraries << QFile::decodeName(QByteArray::fromStdString(folder));
    return libraries;
}

}  // namespace

QString FolderDialogStart(const QString& home) {
    for (const char* steamFolder : kSteamFolders) {
        const QString steam = QDir(home).filePath(QString::fromLatin1(steamFolder));
        for (const QString& library : QStringList{steam} + ListedLibraries(steam)) {
            if (!QDir::isAbsolutePath(library)) continue;
            const QString halfLife =
                QDir(library).filePath(QStringLiteral("steamapps/common/Half-Life"));
            if (QFileInfo(halfLife).isDir()) return halfLife;
        }
    }
    return home;
}

QString BrowseForFolder(QWidget& owner, const QString& title) {
    // Starts where Steam keeps Half-Life, or in the home folder, rather than at the folder
    // field's text.
    const QString folder = QFileDialog::getExistingDirectory(
        &owner, title, FolderDialogStart(QDir::homePath()), QFileDialog::ShowDirsOnly);
    return QDir::toNativeSeparators(folder);
}

void OpenLink(QWidget&, const QString& link) { QDesktopServices::openUrl(QUrl(link)); }

#endif

namespace {

class Desktop final : public ShellCalls {
public:
    QString BrowseForFolder(QWidget& owner, const QString& title) override {
        return tastenwerk::BrowseForFolder(owner, title);
    }
    void OpenLink(QWidget& owner, const QString& link) override {
        tastenwerk::OpenLink(owner, link);
    }
};

}  // namespace

ShellCalls& DesktopShell() {
    static Desktop desktop;
    return desktop;
}

}  // namespace tastenwerk
