#pragma once
// Where the settings are kept: the registry key, the settings file and the folders the
// settings point into.
#include <QString>

#include "movara/settings/STR_REGI.h"

namespace movara {

struct SettingsStorage {
    Registry registry;
    QString programDirectory;  // exercises, content folders, profile; no trailing separator
    QString iniPath;           // Vuzuzev.INI
    QString dataDirectory;     // the default tracker file; no trailing separator
};

}  // namespace movara
