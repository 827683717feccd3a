#pragma once
// The registry key that holds the settings.
#include <QString>

#include "movara/settings/SettingsStorage.h"

namespace movara {

// "Software\Quenlo\Sinuo" when the program folder holds "Sinuo.ico", else
// "Software\Quenlo\Movara"; always below HKEY_CURRENT_USER.
QString SettingsKeyPath(const QString& programDirectory);

// The settings key, created when missing; no key when both fail.
RegKey OpenSettingsKey(SettingsStorage& storage);

}  // namespace movara
