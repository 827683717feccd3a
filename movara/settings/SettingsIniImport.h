#pragma once
// The one-time import of the settings from Vuzuzev.INI, on a user's first run.
#include <cstdint>
#include <span>

#include "movara/settings/Settings.h"
#include "movara/settings/SettingsStorage.h"

namespace movara {

// Reads the settings file (a missing file or key gives its default), then builds the
// orders, folders and sound list, counts the message images and reads and applies the
// distribution profile. installedStretchNumbers: the stretch number of each installed
// exercise, in catalogue order.
void LoadSettingsFromIni(Settings& settings, const SettingsStorage& storage,
                         std::span<const uint16_t> installedStretchNumbers);

}  // namespace movara
