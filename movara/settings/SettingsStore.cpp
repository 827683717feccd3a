#include "SettingsStore.h"

#include "STR_LOG.h"
#include "STR_MISC.h"
#include "SettingsIniImport.h"
#include "SettingsRegistry.h"

namespace movara {

namespace {

constexpr int16_t kLoadedStandingSeconds = 5;  // what a load gives while the value is absent

// Saves never write these two (an administrator sets them in the registry), so without
// this the values imported on the first run would be lost from the second run on. A value
// that a load gives anyway is left unwritten.
void keepImportedValues(Settings& settings, SettingsStorage& storage) {
    const QString logFile = CleanString(settings.LogFile);
    if (logFile.isEmpty() && settings.StandingSeconds == kLoadedStandingSeconds)
        return;
    Registry& registry = storage.registry;
    RegKey key = OpenSettingsKey(storage);
    if (!logFile.isEmpty())
        registry.RegSetString(key, QStringLiteral("LogFile"), logFile);
    if (settings.StandingSeconds != kLoadedStandingSeconds)
        registry.RegSetDword(key, QStringLiteral("StandingSeconds"), settings.StandingSeconds);
    registry.RegCloseKey(key);
}

void saveFlag(Settings& settings, SettingsStorage& storage, const QString& name, bool value) {
    Registry& registry = storage.registry;
    RegKey key = OpenSettingsKey(storage);
    registry.RegSetBool(key, name, value);
    registry.RegCloseKey(key);
    settings.LastRegError = registry.LastRegError;
}

}  // namespace

void LoadAllSettings(Settings& settings, SettingsStorage& storage, std::span<const uint16_t> installedStretchNumbers) {
    if (!storage.registry.RegKeyExists(SettingsKeyPath(storage.programDirectory))) {
        LoadSettingsFromIni(settings, storage, installedStretchNumbers);
        settings.AskOptions = true;
        settings.AskQuit = true;
        SaveSettings(settings, storage);
        keepImportedValues(settings, storage);
    } else {
        LoadSettingsFromRegistry(settings, storage, installedStretchNumbers);
    }
    MigrateTrackerFiles(storage);
}

void SaveAskOptions(Settings& settings, SettingsStorage& storage) {
    saveFlag(settings, storage, QStringLiteral("AskOptions"), settings.AskOptions);
}

void SaveAskQuit(Settings& settings, SettingsStorage& storage) {
    saveFlag(settings, storage, QStringLiteral("AskQuit"), settings.AskQuit);
}

}  // namespace movara
