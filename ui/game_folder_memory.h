// The game folder of the last pass that could read config.cfg, kept in the program's settings
// (the registry on Windows, ~/.config elsewhere), so that the next start shows it again.
#pragma once

#include <QString>

namespace tastenwerk {

// The organisation and the name the settings are kept under. The name carries no version, so
// that a newer Tastenwerk finds the folder an older one remembered.
extern const QString SettingsOrganisation;
extern const QString SettingsApplication;

// The text the folder field starts with: the remembered folder while it still holds a
// "cstrike" folder, otherwise "d:\half-life".
QString StartGameFolder();

// Remembers `folder`, as typed, for the next start.
void RememberGameFolder(const QString& folder);

}  // namespace tastenwerk
