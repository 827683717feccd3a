/*
 * Chooses between two key paths by whether an icon file exists in the program folder, then opens
 * that key or creates it.
 */
#include "movara/settings/SettingsKey.h"

#include "common/UtilityLibrary.h"

namespace movara {

QString SettingsKeyPath(const QString& programDirectory) {
    if (Exist(programDirectory + QStringLiteral("/Sinuo.ico")))
        return QStringLiteral("Software\\Quenlo\\Sinuo");
    return QStringLiteral("Software\\Quenlo\\Movara");
}

RegKey OpenSettingsKey(SettingsStorage& storage) {
    const QString path = SettingsKeyPath(storage.programDirectory);
    RegKey key = storage.registry.RegOpenKeyFull(path);
    // Creation is tried only after the open fails.
    if (!key)
        key = storage.registry.RegCreateKeyPath(path);
    return key;
}

}  // namespace movara
