#include "SettingsRegistry.h"

#include "DistributionProfile.h"
#include "STR_MISC.h"
#include "SettingsRules.h"
#include "UtilityLibrary.h"

#include <QFile>

namespace movara {

namespace {

QString numbered(const char* stem, int n) {
    return QLatin1String(stem) + QString::number(n);
}

class KeyReader {
public:
    KeyReader(Registry& registry, const RegKey& key) : registry_(registry), key_(key) {}

    int16_t number(const QString& name, int defaultValue) const {
        return ToSetting(registry_.RegGetDword(key_, name, defaultValue));
    }
    int32_t counter(const QString& name) const { return registry_.RegGetDword(key_, name, 0); }
    bool flag(const QString& name, bool defaultValue) const { return registry_.RegGetBool(key_, name, defaultValue); }
    QString text(const QString& name) const { return registry_.RegGetString(key_, name, QString()); }
    QByteArray binary(const QString& name) const { return registry_.RegGetBinary(key_, name); }

private:
    Registry& registry_;
    const RegKey& key_;
};

// Profile records as stored: "StretchInfo0" empty ends the reading.
void readStoredProfile(const KeyReader& key, Settings& s) {
    s.StretchInfo.fill(std::string());
    for (int n = 0; n < kStoredStretchInfo; ++n) {
        const QByteArray stored = key.binary(numbered("StretchInfo", n)).left(kStretchInfoSize);
        if (stored.isEmpty() && n == 0)
            return;
        if (!stored.isEmpty())
            s.StretchInfo[n] = CipherProfileRecord(stored.toStdString());
    }
}

void readValues(const KeyReader& key, Settings& s) {
    s.Interval = key.number(QStringLiteral("Interval"), 30);
    s.NumStretches = key.number(QStringLiteral("NumStretches"), 3);
    s.CurrentSeq = key.number(QStringLiteral("CurrentSeq"), 1);
    s.Sound = key.number(QStringLiteral("Sound"), 1);
    s.LogFile = key.text(QStringLiteral("LogFile"));
    s.ShowMessages = key.flag(QStringLiteral("ShowMessages"), true);
    s.Warning = key.flag(QStringLiteral("Warning"), true);
    s.WarningSound = key.flag(QStringLiteral("WarningSound"), true);
    s.ShowStanding = key.flag(QStringLiteral("ShowStanding"), true);
    s.StandingSeconds = key.number(QStringLiteral("StandingSeconds"), 5);
    s.AskOptions = key.flag(QStringLiteral("AskOptions"), true);
    s.AskQuit = key.flag(QStringLiteral("AskQuit"), true);
    s.ShowCountdown = key.flag(QStringLiteral("ShowCountdown"), true);
    s.Is24HourTime = key.flag(QStringLiteral("Is24HourTime"), true);
    s.CountdownLeft = key.number(QStringLiteral("CountdownLeft"), 0);
    s.CountdownTop = key.number(QStringLiteral("CountdownTop"), 0);
    s.StatFinished = key.counter(QStringLiteral("StatFinished"));
    s.StatCancelled = key.counter(QStringLiteral("StatCancelled"));
    s.StatDelay1Minute = key.counter(QStringLiteral("StatDelay1Minute"));
    s.StatDelay5Minute = key.counter(QStringLiteral("StatDelay5Minute"));
    s.StatNoAction = key.counter(QStringLiteral("StatNoAction"));
    // Spoken instructions cannot play over sound during the stretches.
    s.VoiceInstruction = s.Sound != 2 && key.flag(QStringLiteral("VoiceInstruction"), false);
    s.SmartTimer = key.flag(QStringLiteral("SmartTimer"), false);
    s.UsePauses = key.flag(QStringLiteral("UsePauses"), true);
    s.StretchNowPos = key.number(QStringLiteral("StretchNowPos"), 1);
    s.SequenceCount = ReadNumberList(s.Sequence, [&key](int n) { return key.number(numbered("Sequence", n), 0); });
    for (int n = 0; n < kHalfHours; ++n)
        s.TimeToStretch[n] = key.flag(numbered("TimeToStretch", n + 1), false);
    s.BirdSongsDirectory = key.text(QStringLiteral("BirdSongsDirectory"));
    s.ShowMessagesFilter = key.number(QStringLiteral("ShowMessagesFilter"), 0);
    s.SoundDirectory = key.text(QStringLiteral("SoundDirectory"));
    s.CurrentSound = key.number(QStringLiteral("CurrentSound"), 0);
    s.CurrentImageSeq = key.number(QStringLiteral("CurrentImageSeq"), 0);
    s.SplashSequenceCount =
        ReadNumberList(s.SplashSequence, [&key](int n) { return key.number(numbered("SplashSequence", n), 0); });
    readStoredProfile(key, s);
}

}  // namespace

void LoadSettingsFromRegistry(Settings& settings, SettingsStorage& storage,
                              std::span<const uint16_t> installedStretchNumbers) {
    Registry& registry = storage.registry;
    RegKey handle = OpenSettingsKey(storage);
    if (!handle) {
        settings.LastRegError = registry.LastRegError;
        return;
    }
    const KeyReader key(registry, handle);
    Settings& s = settings;
    readValues(key, s);

    s.BirdSongsDirectory = ContentFolder(s.BirdSongsDirectory, storage.programDirectory, QStringLiteral("BirdSongs"));
    s.SoundDirectory = ContentFolder(s.SoundDirectory, storage.programDirectory, QStringLiteral("Sounds"));
    // Every save stores the list itself, so the folder is scanned only until the first save.
    if (key.flag(QStringLiteral("DefaultSounds"), true)) {
        ScanSoundFolder(s);
    } else {
        ReadSoundList(
            s, [&key](int n) { return key.text(numbered("SoundFile", n)); },
            [&key](int n) { return key.flag(numbered("SoundLoop", n), true); });
    }

    s.NumSplashImagesOnDisk = CountMessageImages(s, storage.programDirectory);
    if (key.number(QStringLiteral("NumSplashImagesOnDisk"), 0) != s.NumSplashImagesOnDisk) {
        s.SplashSequence.fill(0);
        s.SplashSequenceCount = 0;
    }
    if (s.SplashSequenceCount == 0)
        RebuildSplashOrder(s);

    s.NumStretchesOnDisk = ToSetting(static_cast<int64_t>(installedStretchNumbers.size()));
    // An empty stretch order stays empty when message images can fill the breaks instead.
    const bool installedSetChanged = key.number(QStringLiteral("NumStretchesOnDisk"), 0) != s.NumStretchesOnDisk;
    if (installedSetChanged || (s.SequenceCount == 0 && (!s.ShowMessages || s.SplashSequenceCount == 0)))
        RebuildStretchOrder(s, installedStretchNumbers);

    bool recordsFromFile = false;
    const QString profile = storage.programDirectory + QStringLiteral("/VUZUZEV.DAT");
    if (s.StretchInfo[0].empty() && Exist(QFile::encodeName(profile).toStdString()))
        recordsFromFile = ReadDistributionProfile(profile, s) > 0;
    if (!s.StretchInfo[0].empty())
        ApplyDistributionProfile(s, recordsFromFile);

    registry.RegCloseKey(handle);
    s.LastRegError = registry.LastRegError;
}

void SaveSettings(Settings& settings, SettingsStorage& storage) {
    Registry& r = storage.registry;
    RegKey key = OpenSettingsKey(storage);
    if (!key) {
        settings.LastRegError = r.LastRegError;
        return;
    }
    const Settings& s = settings;
    r.RegSetDword(key, QStringLiteral("Interval"), s.Interval);
    r.RegSetDword(key, QStringLiteral("NumStretches"), s.NumStretches);
    r.RegSetDword(key, QStringLiteral("CurrentSeq"), s.CurrentSeq);
    r.RegSetDword(key, QStringLiteral("Sound"), s.Sound);
    r.RegSetBool(key, QStringLiteral("ShowMessages"), s.ShowMessages);
    r.RegSetBool(key, QStringLiteral("Warning"), s.Warning);
    r.RegSetBool(key, QStringLiteral("WarningSound"), s.WarningSound);
    r.RegSetBool(key, QStringLiteral("ShowStanding"), s.ShowStanding);
    r.RegSetBool(key, QStringLiteral("VoiceInstruction"), s.VoiceInstruction);
    r.RegSetBool(key, QStringLiteral("SmartTimer"), s.SmartTimer);
    r.RegSetBool(key, QStringLiteral("UsePauses"), s.UsePauses);
    r.RegSetBool(key, QStringLiteral("AskOptions"), s.AskOptions);
    r.RegSetBool(key, QStringLiteral("AskQuit"), s.AskQuit);
    r.RegSetBool(key, QStringLiteral("ShowCountdown"), s.ShowCountdown);
    r.RegSetDword(key, QStringLiteral("CountdownLeft"), s.CountdownLeft);
    r.RegSetDword(key, QStringLiteral("CountdownTop"), s.CountdownTop);
    r.RegSetDword(key, QStringLiteral("StatFinished"), s.StatFinished);
    r.RegSetDword(key, QStringLiteral("StatCancelled"), s.StatCancelled);
    r.RegSetDword(key, QStringLiteral("StatDelay1Minute"), s.StatDelay1Minute);
    r.RegSetDword(key, QStringLiteral("StatDelay5Minute"), s.StatDelay5Minute);
    r.RegSetDword(key, QStringLiteral("StatNoAction"), s.StatNoAction);
    r.RegSetDword(key, QStringLiteral("StretchNowPos"), s.StretchNowPos);
    // Lists end at their first 0 or blank entry, which is written too.
    for (int n = 0; n < kMaxSequence; ++n) {
        r.RegSetDword(key, numbered("Sequence", n + 1), s.Sequence[n]);
        if (s.Sequence[n] == 0)
            break;
    }
    for (int n = 0; n < kHalfHours; ++n)
        r.RegSetBool(key, numbered("TimeToStretch", n + 1), s.TimeToStretch[n]);
    r.RegSetDword(key, QStringLiteral("NumStretchesOnDisk"), s.NumStretchesOnDisk);
    r.RegSetString(key, QStringLiteral("BirdSongsDirectory"), CleanString(s.BirdSongsDirectory));
    r.RegSetDword(key, QStringLiteral("ShowMessagesFilter"), s.ShowMessagesFilter);
    r.RegSetString(key, QStringLiteral("SoundDirectory"), CleanString(s.SoundDirectory));
    r.RegSetBool(key, QStringLiteral("DefaultSounds"), false);
    for (int n = 0; n < kMaxSoundFiles; ++n) {
        const QString name = CleanString(s.SoundFiles[n].Name);
        r.RegSetString(key, numbered("SoundFile", n + 1), name);
        r.RegSetBool(key, numbered("SoundLoop", n + 1), s.SoundFiles[n].Loop);
        if (name.isEmpty())
            break;
    }
    r.RegSetDword(key, QStringLiteral("CurrentSound"), s.CurrentSound);
    r.RegSetBool(key, QStringLiteral("SplashInitialized"), true);
    r.RegSetDword(key, QStringLiteral("CurrentImageSeq"), s.CurrentImageSeq);
    for (int n = 0; n < kMaxSplashSequence; ++n) {
        r.RegSetDword(key, numbered("SplashSequence", n + 1), s.SplashSequence[n]);
        if (s.SplashSequence[n] == 0)
            break;
    }
    r.RegSetDword(key, QStringLiteral("NumSplashImagesOnDisk"), s.NumSplashImagesOnDisk);
    // A record the profile does not have stays empty, so that a profile installed later
    // is still read from its file.
    for (int n = 0; n < kStoredStretchInfo; ++n) {
        std::string record = s.StretchInfo[n].substr(0, kStretchInfoSize);
        if (!record.empty()) {
            record.resize(kStretchInfoSize, ' ');
            record = CipherProfileRecord(std::move(record));
        }
        r.RegSetBinary(key, numbered("StretchInfo", n), QByteArray::fromStdString(record));
    }
    r.RegCloseKey(key);
    settings.LastRegError = r.LastRegError;
}

}  // namespace movara
