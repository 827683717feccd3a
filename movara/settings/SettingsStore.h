#pragma once
// Loading the settings at start-up and saving the answers to the start-up questions.
#include <cstdint>
#include <span>

#include "movara/settings/Settings.h"
#include "movara/settings/SettingsStorage.h"

namespace movara {

// Loads the settings once at start-up. On a user's first run (no settings key yet) they
// are imported from the settings file and saved to a new key, with both start-up
// questions on; otherwise they are read from the key. Then the further tracker files
// are taken over from the settings file once. installedStretchNumbers: the stretch
// number of each installed exercise, in catalogue order.
void LoadAllSettings(Settings& settings, SettingsStorage& storage, std::span<const uint16_t> installedStretchNumbers);

// Write only the answer to one start-up question: the options offer or the quit question.
void SaveAskOptions(Settings& settings, SettingsStorage& storage);
void SaveAskQuit(Settings& settings, SettingsStorage& storage);

}  // namespace movara
