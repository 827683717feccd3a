#pragma once
// Recording each answer to a break prompt: one record appended to the tracker file and
// to every further tracker file, and one step of the answer's counter.
#include <QString>
#include <cstdint>

#include "common/TrackerRecord.h"
#include "movara/settings/Settings.h"
#include "movara/settings/SettingsStorage.h"
#include "platform/Clock.h"

namespace movara {

// Answer codes of the prompts, also the tracker file's action codes.
inline constexpr int16_t kActionStretchNow = 1;
inline constexpr int16_t kActionStretchInOne = 3;
inline constexpr int16_t kActionStretchInFive = 4;
inline constexpr int16_t kActionCancelStretch = 6;
inline constexpr int16_t kActionTimedOut = 7;

// Records the answer now: appends it to the main tracker file (LogFile, or VUZUZEV.STT in
// the data folder when that is blank); then, when the settings key opens, to each
// further tracker file of the key, steps the answer's counter and saves the counters. Reports nothing; a file that
// cannot be written is passed over.
void WriteTrackerRecord(int16_t action, Settings& settings, SettingsStorage& storage, const platform::Clock& clock);

// Appends the record whole to one file (created when missing); errors are swallowed.
void AppendTrackerRecord(const QString& path, const TrackerRecord& record);

// Writes the five counters to the settings key.
void SaveStatistics(Settings& settings, SettingsStorage& storage);

// Once per user: copies the further tracker files of the settings file to the settings
// key, then marks them taken over.
void MigrateTrackerFiles(SettingsStorage& storage);

}  // namespace movara
