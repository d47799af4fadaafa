// On Windows the shell's own folder dialog and ShellExecuteA; elsewhere Qt's equivalents. On
// both, the folder dialog starts at Half-Life when Steam holds it.
#include "ui/shell_calls.h"

#include "core/game_text/steam_library_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QWidget>

#include <string>
#include <string_view>

#ifdef _WIN32
// windows.h has to come before the shell's headers.
// clang-format off
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
// clang-format on
#else
#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>
#endif

namespace tastenwerk {

namespace {

// Steam's list of its libraries is a few kilobytes; anything far larger is not one.
constexpr qint64 kLargestLibraryList = 1 << 20;

// The libraries that a Steam folder's libraryfolders.vdf lists. A list that is missing or cannot
// be read adds none: the dialog's start folder is a convenience, and its usual start serves.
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
         SteamLibraryFolders(std::string_view(text.constData(), text.size()))) {
#ifdef _WIN32
        // Steam writes the file in UTF-8, whatever the Windows code page.
        libraries << QString::fromStdString(folder);
#else
        libraries << QFile::decodeName(QByteArray::fromStdString(folder));
#endif
    }
    return libraries;
}

// Half-Life in the first library that holds it: each Steam folder, then the libraries it lists.
// Empty when none does.
QString HalfLifeInSteam(const QStringList& steamFolders) {
    for (const QString& steam : steamFolders) {
        for (const QString& library : QStringList{steam} + ListedLibraries(steam)) {
            if (!QDir::isAbsolutePath(library)) continue;
            const QString halfLife =
                QDir(library).filePath(QStringLiteral("steamapps/common/Half-Life"));
            if (QFileInfo(halfLife).isDir()) return halfLife;
        }
    }
    return {};
}

}  // namespace

#ifdef _WIN32

namespace {

// The folder Steam keeps itself in, as the registry value SteamPath of the user's Steam key
// names it (with forward slashes); empty without Steam.
QString SteamFolder() {
    const wchar_t* const key = L"Software\\Valve\\Steam";
    const wchar_t* const value = L"SteamPath";
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, key, value, RRF_RT_REG_SZ, nullptr, nullptr, &size) !=
            ERROR_SUCCESS ||
        size < sizeof(wchar_t))
        return {};
    std::wstring path(size / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, key, value, RRF_RT_REG_SZ, nullptr, path.data(), &size) !=
        ERROR_SUCCESS)
        return {};
    path.resize(size / sizeof(wchar_t));
    while (!path.empty() && path.back() == L'\0') path.pop_back();
    return QString::fromStdWString(path);
}

// Once the dialog is up, selects the start folder that `start` points to.
int CALLBACK SelectStartFolder(HWND dialog, UINT message, LPARAM, LPARAM start) {
    if (message == BFFM_INITIALIZED) SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, start);
    return 0;
}

}  // namespace

QString FolderDialogStart() {
    const QString steam = SteamFolder();
    if (steam.isEmpty()) return {};
    return QDir::toNativeSeparators(HalfLifeInSteam({steam}));
}

QString BrowseForFolder(QWidget& owner, const QString& title) {
    return BrowseForFolderFrom(owner, title, QString());
}

QString BrowseForFolderFrom(QWidget& owner, const QString& title, const QString& typed) {
    const QByteArray titleText = title.toLocal8Bit();
    // The dialog shows the whole desktop and selects the folder typed, or else Half-Life, when
    // Steam holds it.
    const std::wstring start = FolderDialogStartAt(typed, FolderDialogStart()).toStdWString();
    char displayName[MAX_PATH + 1] = {};  // filled by the shell, not used
    BROWSEINFOA info = {};
    info.hwndOwner = reinterpret_cast<HWND>(owner.winId());
    info.pidlRoot = nullptr;  // start at the desktop
    info.pszDisplayName = displayName;
    info.lpszTitle = titleText.constData();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    if (!start.empty()) {
        info.lpfn = SelectStartFolder;
        info.lParam = reinterpret_cast<LPARAM>(start.c_str());
    }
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

}  // namespace

QString FolderDialogStart(const QString& home) {
    QStringList steamFolders;
    for (const char* steamFolder : kSteamFolders)
        steamFolders << QDir(home).filePath(QString::fromLatin1(steamFolder));
    const QString halfLife = HalfLifeInSteam(steamFolders);
    return halfLife.isEmpty() ? home : halfLife;
}

QString BrowseForFolder(QWidget& owner, const QString& title) {
    return BrowseForFolderFrom(owner, title, QString());
}

QString BrowseForFolderFrom(QWidget& owner, const QString& title, const QString& typed) {
    // Starts at the folder typed, or else where Steam keeps Half-Life, or in the home folder.
    const QString folder = QFileDialog::getExistingDirectory(
        &owner, title, FolderDialogStartAt(typed, FolderDialogStart(QDir::homePath())),
        QFileDialog::ShowDirsOnly);
    return QDir::toNativeSeparators(folder);
}

void OpenLink(QWidget&, const QString& link) { QDesktopServices::openUrl(QUrl(link)); }

#endif

QString FolderDialogStartAt(const QString& typed, const QString& otherwise) {
    if (!typed.isEmpty() && QFileInfo(typed).isDir()) return QDir::toNativeSeparators(typed);
    return otherwise;
}

namespace {

class Desktop final : public ShellCalls {
public:
    QString BrowseForFolder(QWidget& owner, const QString& title) override {
        return tastenwerk::BrowseForFolder(owner, title);
    }
    QString BrowseForFolderFrom(QWidget& owner, const QString& title,
                                const QString& start) override {
        return tastenwerk::BrowseForFolderFrom(owner, title, start);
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
