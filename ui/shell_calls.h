// The desktop's folder chooser and link opener, as the main window uses them.
#pragma once

#include <QString>

class QWidget;

namespace tastenwerk {

// Lets the user choose a folder of the file system; empty when cancelled or when the choice is
// no file-system folder.
QString BrowseForFolder(QWidget& owner, const QString& title);
// The same, starting at `start` where that is a folder, else where BrowseForFolder starts.
QString BrowseForFolderFrom(QWidget& owner, const QString& title, const QString& start);

// `typed` where it is an existing folder, else `otherwise`: where the folder dialog starts.
QString FolderDialogStartAt(const QString& typed, const QString& otherwise);

// Hands a link to the desktop's registered program; whether that works is not looked at.
void OpenLink(QWidget& owner, const QString& link);

// The two calls as the main window makes them, so that a test can stand in for the desktop.
class ShellCalls {
public:
    virtual ~ShellCalls() = default;
    virtual QString BrowseForFolder(QWidget& owner, const QString& title) = 0;
    // The folder dialog opened at the folder typed; without a start of its own, as above.
    virtual QString BrowseForFolderFrom(QWidget& owner, const QString& title, const QString&) {
        return BrowseForFolder(owner, title);
    }
    virtual void OpenLink(QWidget& owner, const QString& link) = 0;
};

// The desktop's own calls above.
ShellCalls& DesktopShell();

#ifdef _WIN32
// The folder the folder dialog selects at its start: Half-Life in the Steam folder that the
// registry value SteamPath of HKEY_CURRENT_USER\Software\Valve\Steam names, or else in the
// first library that the folder's steamapps/libraryfolders.vdf lists and that holds it, with
// backslashes. Empty without Steam or Half-Life: the dialog then starts at the desktop.
QString FolderDialogStart();
#else
// Where the folder dialog starts: Half-Life in the first Steam library below `home` that holds
// it, otherwise `home` itself.
QString FolderDialogStart(const QString& home);
#endif

}  // namespace tastenwerk
