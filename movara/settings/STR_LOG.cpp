#include "STR_LOG.h"

#include <algorithm>
#include <limits>

#include "STR_MISC.h"
#include "TextHelpers.h"
#include "platform/LockedAppend.h"
#include "platform/ProfileFile.h"
#include "platform/UserAndMachine.h"

namespace movara {

namespace {

constexpr int kTrackerPathBuffer = 256;

// Counters stop at their largest value rather than wrap round.
void step(int32_t& counter) {
    if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}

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
    AppendTrackerRecord(logFile.isEmpty() ? storage.dataDirectory + QStringLiteral("/VUZUZEV.STT") : logFile, record);

    Registry& registry = storage.registry;
    RegKey key = registry.RegOpenKeyFull(SettingsKeyPath(storage.programDirectory));
    if (!key) return;
    for (int n = 1; n <= kMaxTrackerFiles; ++n) {
        const QString path = registry.RegGetString(key, NumberedName(u"TrackerFile", n), QString());
        if (!CleanString(path).isEmpty()) AppendTrackerRecord(path, record);
    }
    registry.RegCloseKey(key);
    countAnswer(action, settings);
    SaveStatistics(settings, storage);
}

void SaveStatistics(Settings& settings, SettingsStorage& storage) {
    Registry& registry = storage.registry;
    RegKey key = OpenSettingsKey(storage);
    registry.RegSetDword(key, QStringLiteral("StatFinished"), settings.StatFinished);
    registry.RegSetDword(key, QStringLiteral("StatCancelled"), settings.StatCancelled);
    registry.RegSetDword(key, QStringLiteral("StatDelay1Minute"), settings.StatDelay1Minute);
    registry.RegSetDword(key, QStringLiteral("StatDelay5Minute"), settings.StatDelay5Minute);
    registry.RegSetDword(key, QStringLiteral("StatNoAction"), settings.StatNoAction);
    registry.RegCloseKey(key);
    settings.LastRegError = registry.LastRegError;
}

void MigrateTrackerFiles(SettingsStorage& storage) {
    Registry& registry = storage.registry;
    RegKey key = registry.RegOpenKeyFull(SettingsKeyPath(storage.programDirectory));
    if (!key) return;
    if (registry.RegGetBool(key, QStringLiteral("IsTrackerInRegistry"), false)) {
        registry.RegCloseKey(key);
        return;
    }
    const std::unique_ptr<platform::ProfileFile> ini = platform::OpenProfileFile(storage.iniPath);
    for (int n = 1; n <= kMaxTrackerFiles; ++n) {
        const QString path =
            ini->readString(QStringLiteral("Tracker"), NumberedName(u"File", n), QString(), kTrackerPathBuffer);
        if (!CleanString(path).isEmpty()) registry.RegSetString(key, NumberedName(u"TrackerFile", n), path);
    }
    registry.RegSetBool(key, QStringLiteral("IsTrackerInRegistry"), true);
    registry.RegCloseKey(key);
}

}  // namespace movara
