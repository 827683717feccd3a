#pragma once
// The settings in the registry key: loaded at every start after the first, saved whole.
#include "Settings.h"
#include "SettingsKey.h"

#include <cstdint>
#include <span>

namespace movara {

// Reads the settings key (a missing or mistyped value gives its default) and applies the
// same rules as the first-run import. Nothing changes when the key cannot be opened.
void LoadSettingsFromRegistry(Settings& settings, SettingsStorage& storage,
                              std::span<const uint16_t> installedStretchNumbers);

// Writes every stored setting to the key in one replacement of the store. "LogFile",
// "StandingSeconds" and "Is24HourTime" are left as they are: only editing the registry
// changes them.
void SaveSettings(Settings& settings, SettingsStorage& storage);

}  // namespace movara
