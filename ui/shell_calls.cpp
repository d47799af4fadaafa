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
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QUrl>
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

QString BrowseForFolder(QWidget& owner, const QString& title) {
    // Starts in the home folder rather than at the folder field's text.
    const QString folder = QFileDialog::getExistingDirectory(&owner, title, QDir::homePath(),
                                                             QFileDialog::ShowDirsOnly);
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
