// Keeps the program's settings of a window test away from the user's own and from those of the
// other window tests running at the same time: CTest gives each window test a configuration
// folder of its own in the build tree (XDG_CONFIG_HOME); under wine, where the registry is one
// for all programs of the build's wine prefix, each test program keeps them in a file of its
// own instead. The settings are emptied before and after the test, also when it fails.
#pragma once

#include "ui/game_folder_memory.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QtGlobal>

#ifdef _WIN32
#include <windows.h>
#endif

class PrivateSettings {
public:
    PrivateSettings() {
        RefuseTheUsersOwn();
#ifdef _WIN32
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Folder());
#endif
        Clear();
    }
    ~PrivateSettings() {
        Clear();
#ifdef _WIN32
        QDir(Folder()).removeRecursively();
#endif
    }
    PrivateSettings(const PrivateSettings&) = delete;
    PrivateSettings& operator=(const PrivateSettings&) = delete;

    static void Clear() {
        QSettings settings(QSettings::defaultFormat(), QSettings::UserScope,
                           tastenwerk::SettingsOrganisation, tastenwerk::SettingsApplication);
        settings.clear();
        settings.sync();
    }

private:
#ifdef _WIN32
    // The settings folder of this test program, in the wine prefix's temporary folder.
    static QString Folder() {
        return QDir::temp().filePath(
            QStringLiteral("tastenwerk-settings-%1").arg(QCoreApplication::applicationPid()));
    }
#endif

    // Ends the test run before it can touch settings that are not the test's own.
    static void RefuseTheUsersOwn() {
#ifdef _WIN32
        // Wine's own export: only there is the registry the private prefix's.
        if (GetProcAddress(GetModuleHandleW(L"ntdll"), "wine_get_version") == nullptr)
            qFatal(
                "window tests keep their settings in a private wine prefix; run them under wine");
#else
        const QString own = qEnvironmentVariable("XDG_CONFIG_HOME");
        const QString file =
            QSettings(tastenwerk::SettingsOrganisation, tastenwerk::SettingsApplication).fileName();
        if (own.isEmpty() || QDir(own) == QDir(QDir::homePath() + QStringLiteral("/.config")) ||
            !file.startsWith(QDir(own).absolutePath() + QLatin1Char('/')))
            qFatal(
                "window tests need a private XDG_CONFIG_HOME, as CTest sets it; settings "
                "would go to %s",
                qPrintable(file));
#endif
    }
};
