#pragma once
// The settings in the registry key: loaded at every start after the first, saved whole.
#include <cstdint>
#include <span>
#include <vector>

#include "movara/settings/Settings.h"
#include "movara/settings/SettingsStorage.h"
#include "movara/settings/SettingsTable.h"

namespace movara {

// Reads the settings key (a missing or mistyped value gives its default) and applies the
// same rules as the first-run import. Nothing changes when the key cannot be opened.
void LoadSettingsFromRegistry(Settings& settings, SettingsStorage& storage,
                              std::span<const uint16_t> installedStretchNumbers);

// Writes every stored setting to the key in one replacement of the store. Values that the
// settings table saves only on the first run, or by the tracker take-over, are left as
// they are.
void SaveSettings(Settings& settings, SettingsStorage& storage);

// Writes only these single values from the record, in one replacement of the store.
void SaveSettingValues(Settings& settings, SettingsStorage& storage, const std::vector<SettingId>& ids);

}  // namespace movara
