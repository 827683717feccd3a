/*
 * Reads a profile file of fixed-size records into settings.StretchInfo, passing each record
 * through Encrypt2 with kStretchKey. ApplyDistributionProfile then takes settings from records at
 * fixed positions: the message times, the starting interval and stretch count, the voice and sound
 * switches, and the minimum interval. Apply reads only StretchInfo, so the records must already be
 * in place when it runs.
 */
#include "movara/settings/DistributionProfile.h"

#include <QFile>
#include <algorithm>
#include <limits>

#include "common/CipherKeys.h"
#include "common/UtilityLibrary.h"

namespace movara {

namespace {

// These are positions of records within StretchInfo. Each message-time record holds sixteen fields
// of three characters.
constexpr int kStartingInterval = 13;
constexpr int kStartingStretches = 22;
constexpr int kMessageSecondsFirst = 31;   // message times 0 … 15
constexpr int kMessageSecondsSecond = 36;  // message times 16 … 31
constexpr int kVoiceSwitch = 35;
constexpr int kSoundSwitch = 37;
constexpr int kMinimumInterval = 42;
constexpr int kTimesPerRecord = 16;
constexpr int kTimeFieldWidth = 3;

void readMessageTimes(const std::string& record, Settings& settings, int firstIndex) {
    for (int n = 0; n < kTimesPerRecord; ++n) {
        // Field n starts at 3n, so field 2 covers characters 6 to 8. A field past the end of a
        // short record reads as 0.
        const size_t at = static_cast<size_t>(kTimeFieldWidth * n);
        settings.MessageSeconds[firstIndex + n] =
            at < record.size() ? LeadingNumber(std::string_view(record).substr(at, kTimeFieldWidth)) : 0;
    }
}

}  // namespace

std::string CipherProfileRecord(std::string record) {
    Encrypt2(record, kStretchKey);
    return record;
}

int ReadDistributionProfile(const QString& path, Settings& settings) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Only whole records count, up to kMaxProfileRecords. A file 2.5 records long gives 2.
    const int count = static_cast<int>(std::min<qint64>(file.size() / kStretchInfoSize, kMaxProfileRecords));
    // All records are cleared first, so records past those read are empty.
    settings.StretchInfo.fill(std::string());
    int read = 0;
    for (; read < count; ++read) {
        std::string record(kStretchInfoSize, '\0');
        if (file.read(record.data(), kStretchInfoSize) != kStretchInfoSize)
            break;  // a record that cannot be read ends the profile
        settings.StretchInfo[read] = CipherProfileRecord(std::move(record));
    }
    return read;
}

void ApplyDistributionProfile(Settings& settings, bool recordsFromFile) {
    const auto& info = settings.StretchInfo;
    readMessageTimes(info[kMessageSecondsFirst], settings, 0);
    readMessageTimes(info[kMessageSecondsSecond], settings, kTimesPerRecord);
    // A first message time of 0 becomes 4.
    if (settings.MessageSeconds[0] == 0)
        settings.MessageSeconds[0] = 4;
    // The interval and stretch count come only from records read from a file, and a value that is
    // not positive leaves the setting unchanged.
    if (recordsFromFile) {
        if (const int16_t interval = LeadingNumber(info[kStartingInterval]); interval > 0)
            settings.Interval = interval;
        if (const int16_t stretches = LeadingNumber(info[kStartingStretches]); stretches > 0)
            settings.NumStretches = stretches;
    }
    // The switch turns voice off only when its record, with blanks trimmed, is exactly "NO".
    if (TrimmedBlanks(info[kVoiceSwitch]) == "NO") {
        settings.VoiceAvailable = false;
        settings.VoiceInstruction = false;
    }
    if (TrimmedBlanks(info[kSoundSwitch]) == "NO") {
        settings.SoundAvailable = false;
        settings.Sound = 0;
    }
    // The minimum is taken from its record every time, and the interval is raised to it. For
    // example, an interval of 10 with a minimum of 15 becomes 15.
    settings.MinimumInterval = LeadingNumber(info[kMinimumInterval]);
    if (settings.Interval < settings.MinimumInterval)
        settings.Interval = settings.MinimumInterval;
}

}  // namespace movara
