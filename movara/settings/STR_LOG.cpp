/*
 * Records an answer to a break prompt and moves the names of further tracker files into the
 * registry. WriteTrackerRecord stamps one TrackerRecord with the clock, the user and the computer.
 * It appends the record to the main file, then to each further file named in the settings key.
 * Only after closing that key does it step a counter and save the counters. MigrateTrackerFiles
 * copies the further file names from the settings file into the same key once, guarded by the
 * IsTrackerInRegistry flag.
 */
#include "movara/settings/STR_LOG.h"

#include <algorithm>
#include <limits>

#include "movara/settings/STR_MISC.h"
#include "movara/settings/SettingsKey.h"
#include "movara/settings/SettingsRegistry.h"
#include "movara/settings/SettingsTable.h"
#include "platform/LockedAppend.h"
#include "platform/ProfileFile.h"
#include "platform/UserAndMachine.h"

namespace movara {

namespace {

// Counters stop at their largest value rather than wrap round.
void step(int32_t& counter) {
    // At the largest int32_t the counter stays where it is, so it never turns negative.
    if (counter < std::numeric_limits<int32_t>::max())
        ++counter;
}

// Any other code, kActionTimedOut among them, counts as no action.
void countAnswer(int16_t action, Settings& settings) {
    switch (action) {
        case kActionStretchNow:
            step(settings.StatFinished);
            break;
        case kActionStretchInOne:
            step(settings.StatDelay1Minute);
            break;
        case kActionStretchInFive:
            step(settings.StatDelay5Minute);
            break;
        case kActionCancelStretch:
            step(settings.StatCancelled);
            break;
        default:
            step(settings.StatNoAction);
            break;
    }
}

TrackerRecord recordNow(int16_t action, const platform::Clock& clock) {
    TrackerRecord record;
    // The day number is clamped into int16_t: 40000 becomes 32767, and a negative day becomes 0.
    record.DayNumber =
        static_cast<int16_t>(std::clamp<int32_t>(clock.dayNumber(), 0, std::numeric_limits<int16_t>::max()));
    record.TimeNumber = clock.timeNumber();
    record.Action = action;
    FillUserAndMachine(record, platform::LogonUserName().toLocal8Bit().toStdString(),
                       platform::ComputerName().toLocal8Bit().toStdString());
    return record;
}

}  // namespace

void AppendTrackerRecord(const QString& path, const TrackerRecord& record) {
    platform::AppendWholeRecord(path, EncodeTrackerRecord(record));
}

void WriteTrackerRecord(int16_t action, Settings& settings, SettingsStorage& storage, const platform::Clock& clock) {
    const TrackerRecord record = recordNow(action, clock);
    const QString logFile = CleanString(settings.LogFile);
    // The main file is written even when the settings key cannot be opened.
    AppendTrackerRecord(logFile.isEmpty() ? storage.dataDirectory + QStringLiteral("/VUZUZEV.STT") : logFile, record);

    Registry& registry = storage.registry;
    RegKey key = registry.RegOpenKeyFull(SettingsKeyPath(storage.programDirectory));
    if (!key)
        return;
    const SettingRow& trackerFiles = SettingRowOf(SettingId::TrackerFile);
    // Covers tracker file slots first to first + count − 1; a blank name is a slot left empty.
    for (int n = trackerFiles.first; n < trackerFiles.first + trackerFiles.count; ++n) {
        const QString path = registry.RegGetString(key, RegistryName(trackerFiles, n), QString());
        if (!CleanString(path).isEmpty())
            AppendTrackerRecord(path, record);
    }
    registry.RegCloseKey(key);
    // Reached only when the key opened, so an answer given without the key is logged to the main
    // file but not counted.
    countAnswer(action, settings);
    SaveStatistics(settings, storage);
}

void SaveStatistics(Settings& settings, SettingsStorage& storage) {
    SaveSettingValues(settings, storage,
                      {SettingId::StatFinished, SettingId::StatCancelled, SettingId::StatDelay1Minute,
                       SettingId::StatDelay5Minute, SettingId::StatNoAction});
}

void MigrateTrackerFiles(SettingsStorage& storage) {
    Registry& registry = storage.registry;
    RegKey key = registry.RegOpenKeyFull(SettingsKeyPath(storage.programDirectory));
    if (!key)
        return;
    const SettingRow& done = SettingRowOf(SettingId::IsTrackerInRegistry);
    // The flag's default comes from its settings row; once the flag is true, nothing is copied
    // again.
    if (registry.RegGetBool(key, RegistryName(done), done.registryDefault != 0)) {
        registry.RegCloseKey(key);
        return;
    }
    const std::unique_ptr<platform::ProfileFile> ini = platform::OpenProfileFile(storage.iniPath);
    const SettingRow& files = SettingRowOf(SettingId::TrackerFile);
    for (int n = files.first; n < files.first + files.count; ++n) {
        const QString path =
            ini->readString(QLatin1String(files.iniSection), IniKey(files, n), QString(), files.iniBuffer);
        // Blank names are not copied, so their slots stay missing from the key.
        if (!CleanString(path).isEmpty())
            registry.RegSetString(key, RegistryName(files, n), path);
    }
    // Set even when no name was copied. Closing the key stores the copied names and the flag
    // together in one update.
    registry.RegSetBool(key, RegistryName(done), true);
    registry.RegCloseKey(key);
}

}  // namespace movara
