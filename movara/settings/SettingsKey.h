#pragma once
// Where the settings are kept: the registry key, the settings file and the folders the
// settings point into.
#include "STR_REGI.h"

#include <QString>

namespace movara {

struct SettingsStorage {
    Registry registry;
    QString programDirectory;  // exercises, content folders, profile; no trailing separator
    QString iniPath;           // Vuzuzev.INI
    QString dataDirectory;     // the default tracker file; no trailing separator
};

// "Software\Quenlo\Sinuo" when the program folder holds "Sinuo.ico", else
// "Software\Quenlo\Movara"; always below HKEY_CURRENT_USER.
QString SettingsKeyPath(const QString& programDirectory);

// The settings key, created when missing; no key when both fail.
RegKey OpenSettingsKey(SettingsStorage& storage);

}  // namespace movara
