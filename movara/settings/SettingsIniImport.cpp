#include "SettingsIniImport.h"

#include "DistributionProfile.h"
#include "SettingsRules.h"
#include "UtilityLibrary.h"
#include "platform/ProfileFile.h"

#include <QFile>

namespace movara {

namespace {

constexpr int kYesNoBuffer = 4;      // at most three characters
constexpr int kNumberBuffer = 4;     // list entries: three digits
constexpr int kLogFileBuffer = 256;
constexpr int kPathBuffer = 260;

class IniReader {
public:
    explicit IniReader(const QString& path) : file_(platform::OpenProfileFile(path)) {}

    int16_t number(const char* section, const QString& key, int defaultValue) const {
        return ToSetting(file_->readInt(QLatin1String(section), key, defaultValue));
    }
    QString text(const char* section, const QString& key, int bufferSize) const {
        return file_->readString(QLatin1String(section), key, QString(), bufferSize);
    }
    // True only for "YES" in any letter case, after cutting to three characters.
    bool yes(const char* section, const QString& key, const char* defaultValue) const {
        return upper(section, key, defaultValue) == QLatin1String("YES");
    }
    QString upper(const char* section, const QString& key, const char* defaultValue) const {
        return file_->readString(QLatin1String(section), key, QLatin1String(defaultValue), kYesNoBuffer).toUpper();
    }
    // A list entry: the number in its first three characters.
    int16_t entry(const char* section, const QString& stem, int n) const {
        return LeadingNumber(text(section, stem + QString::number(n), kNumberBuffer).toStdString());
    }

private:
    std::unique_ptr<platform::ProfileFile> file_;
};

QString numbered(const char* stem, int n) {
    return QLatin1String(stem) + QString::number(n);
}

}  // namespace

void LoadSettingsFromIni(Settings& settings, const SettingsStorage& storage,
                         std::span<const uint16_t> installedStretchNumbers) {
    const IniReader ini(storage.iniPath);
    Settings& s = settings;
    s.Interval = ini.number("Setup", QStringLiteral("Interval"), 30);
    s.NumStretches = ini.number("Setup", QStringLiteral("NumStretches"), 3);
    s.CurrentSeq = ini.number("Vuzuzev", QStringLiteral("CurrentSeq"), 1);
    s.Sound = ini.number("Setup", QStringLiteral("Sound"), 1);
    s.LogFile = ini.text("Setup", QStringLiteral("LogFile"), kLogFileBuffer);
    s.ShowMessages = ini.yes("Setup", QStringLiteral("ShowMessages"), "Yes");
    s.Is24HourTime = ini.yes("Setup", QStringLiteral("Is24HourTime"), "No");
    s.Warning = ini.yes("Setup", QStringLiteral("Warning"), "Yes");
    s.WarningSound = ini.yes("Setup", QStringLiteral("WarningSound"), "Yes");
    s.ShowStanding = ini.yes("Setup", QStringLiteral("ShowStanding"), "Yes");
    s.ShowCountdown = ini.yes("Setup", QStringLiteral("ShowCountdown"), "Yes");
    s.StandingSeconds = ini.number("Setup", QStringLiteral("StandingSeconds"), 5);
    // Spoken instructions cannot play over sound during the stretches.
    s.VoiceInstruction = s.Sound != 2 && ini.yes("Setup", QStringLiteral("VoiceInstruction"), "No");
    s.SmartTimer = ini.yes("Setup", QStringLiteral("SmartTimer"), "No");
    s.UsePauses = ini.yes("Setup", QStringLiteral("UsePauses"), "Yes");
    s.StretchNowPos = ini.number("Setup", QStringLiteral("StretchNowPos"), 1);

    s.SequenceCount = ReadNumberList(s.Sequence, [&ini](int n) { return ini.entry("Vuzuzev", QStringLiteral("Sequence"), n); });
    const int16_t storedStretchCount = ini.number("Vuzuzev", QStringLiteral("NumStretchesOnDisk"), 0);

    const QString folder = ini.text("Sound", QStringLiteral("Directory"), kPathBuffer);
    const bool defaultSounds = ini.yes("Sound", QStringLiteral("DefaultSounds"), "Yes");

    s.NumStretchesOnDisk = ToSetting(static_cast<int64_t>(installedStretchNumbers.size()));
    if (storedStretchCount != s.NumStretchesOnDisk)
        s.SequenceCount = 0;
    if (s.SequenceCount == 0)
        RebuildStretchOrder(s, installedStretchNumbers);

    s.BirdSongsDirectory = ContentFolder(folder, storage.programDirectory, QStringLiteral("BirdSongs"));
    s.SoundDirectory = ContentFolder(folder, storage.programDirectory, QStringLiteral("Sounds"));

    if (defaultSounds) {
        ScanSoundFolder(s);
    } else {
        ReadSoundList(
            s, [&ini](int n) { return ini.text("Sound", numbered("File", n), kPathBuffer); },
            [&ini](int n) { return ini.upper("Sound", numbered("Loop", n), "Yes") != QLatin1String("NO"); });
    }
    s.CurrentSound = ini.number("Sound", QStringLiteral("CurrentSound"), 0);

    const int16_t splashInitialized = ini.number("Splash", QStringLiteral("Initialized"), 0);
    s.CurrentImageSeq = ini.number("Splash", QStringLiteral("CurrentImageSeq"), 0);
    s.SplashSequenceCount =
        ReadNumberList(s.SplashSequence, [&ini](int n) { return ini.entry("Splash", QStringLiteral("Sequence"), n); });
    const int16_t storedImageCount = ini.number("Splash", QStringLiteral("NumImagesOnDisk"), 0);
    s.NumSplashImagesOnDisk = CountMessageImages(s, storage.programDirectory);
    if (storedImageCount != s.NumSplashImagesOnDisk) {
        s.SplashSequence.fill(0);
        s.SplashSequenceCount = 0;
    }
    if (s.SplashSequenceCount == 0 && splashInitialized == 0)
        RebuildSplashOrder(s);

    const QString profile = storage.programDirectory + QStringLiteral("/VUZUZEV.DAT");
    if (!Exist(QFile::encodeName(profile).toStdString()))
        return;
    ReadDistributionProfile(profile, s);
    ApplyDistributionProfile(s, true);
}

}  // namespace movara
