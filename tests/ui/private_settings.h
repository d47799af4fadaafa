// Keeps the program's settings of a window test away from the user's own: CTest gives each
// window test a configuration folder of its own in the build tree (XDG_CONFIG_HOME), and under
// wine the registry is that of the build's own wine prefix. The settings are emptied before and
// after the test, also when it fails.
#pragma once

#include "ui/game_folder_memory.h"

#include <QDir>
#include <QSettings>
#include <QtGlobal>

#ifdef _WIN32
#include <string>
#include <windows.h>
#endif

class PrivateSettings {
public:
    PrivateSettings() {
        RefuseTheUsersOwn();
        Clear();
    }
    ~PrivateSettings() { Clear(); }
    PrivateSettings(const PrivateSettings&) = delete;
    PrivateSettings& operator=(const PrivateSettings&) = delete;

    static void Clear() {
        {
            QSettings settings(tastenwerk::SettingsOrganisation, tastenwerk::SettingsApplication);
            settings.clear();
            settings.sync();
        }
#ifdef _WIN32
        // The registry keeps the emptied keys of the organisation and the program; they go too.
        const std::wstring key = L"Software\\" + tastenwerk::SettingsOrganisation.toStdWString();
        RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
#endif
    }

private:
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
