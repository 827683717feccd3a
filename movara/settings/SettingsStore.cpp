#include "movara/settings/SettingsStore.h"

#include "movara/settings/STR_LOG.h"
#include "movara/settings/SettingsIniImport.h"
#include "movara/settings/SettingsKey.h"
#include "movara/settings/SettingsRegistry.h"

namespace movara {

namespace {

// Saves never write the values that only editing the store changes, so without this the
// values imported on the first run would be lost from the second run on. A value that a
// load gives anyway is left unwritten.
void keepImportedValues(Settings& settings, SettingsStorage& storage) {
    std::vector<SettingId> kept;
    for (const SettingRow& row : SettingsTable())
        if (row.saved == Saved::FirstRun && !HoldsRegistryDefault(row, settings))
            kept.push_back(row.id);
    if (!kept.empty())
        SaveSettingValues(settings, storage, kept);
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
    SaveSettingValues(settings, storage, {SettingId::AskOptions});
}

void SaveAskQuit(Settings& settings, SettingsStorage& storage) {
    SaveSettingValues(settings, storage, {SettingId::AskQuit});
}

}  // namespace movara
