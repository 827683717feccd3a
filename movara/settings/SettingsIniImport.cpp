/*
 * Imports the settings on a first run from the settings file through IniReader, which reads each
 * settings-table row by its section, key, default and buffer size. LoadSettingsFromIni fills the
 * table's fields first, because later steps read them: the stored counts, SoundDirectory for the
 * scan and BirdSongsDirectory for the image count. After that come the stretch order, the folders,
 * the sounds, the image order and the distribution profile.
 */
#include "movara/settings/SettingsIniImport.h"

#include "common/TextHelpers.h"
#include "common/UtilityLibrary.h"
#include "movara/settings/DistributionProfile.h"
#include "movara/settings/SettingsRules.h"
#include "movara/settings/SettingsTable.h"
#include "platform/ProfileFile.h"

namespace movara {

namespace {

class IniReader {
public:
    explicit IniReader(const QString& path) : file_(platform::OpenProfileFile(path)) {}

    int16_t number(SettingId id) const {
        const SettingRow& row = SettingRowOf(id);
        // A missing key gives iniDefault, and ToSetting then holds the value to 16 bits, so 40000
        // becomes 32767.
        return ToSetting(file_->readInt(QLatin1String(row.iniSection), IniKey(row), row.iniDefault));
    }
    bool flag(SettingId id) const {
        return flag(SettingRowOf(id), IniKey(SettingRowOf(id)));
    }
    bool flagEntry(SettingId id, int n) const {
        return flag(SettingRowOf(id), IniKey(SettingRowOf(id), n));
    }
    QString textEntry(SettingId id, int n) const {
        return text(SettingRowOf(id), IniKey(SettingRowOf(id), n));
    }
    // A list entry: the number in its first three characters.
    int16_t entry(SettingId id, int n) const {
        return LeadingNumber(textEntry(id, n).toStdString());
    }

    // The row's field, when the settings file holds it, from its key or its default.
    void readField(const SettingRow& row, Settings& s) const {
        // Rows without a key in the settings file leave their field as the record already holds
        // it.
        if (row.iniForm == IniForm::None)
            return;
        std::visit(
            [&](auto field) {
                using Field = decltype(field);
                // Only int16_t, bool and QString fields are read here; int32_t fields and rows
                // without a field keep their values.
                if constexpr (std::is_same_v<Field, int16_t Settings::*>)
                    s.*field = number(row.id);
                else if constexpr (std::is_same_v<Field, bool Settings::*>)
                    s.*field = flag(row, IniKey(row));
                else if constexpr (std::is_same_v<Field, QString Settings::*>)
                    s.*field = text(row, IniKey(row));
            },
            row.field);
    }

private:
    QString text(const SettingRow& row, const QString& key) const {
        // A missing key reads as an empty text, which replaces the field's value rather than
        // keeping it.
        return file_->readString(QLatin1String(row.iniSection), key, QString(), row.iniBuffer);
    }
    // "Yes"/"No" cut to three characters: YesNo is true only for "YES", NotNo false only
    // for "NO", in any letter case.
    bool flag(const SettingRow& row, const QString& key) const {
        // The default is spelt as the file would hold it, so a missing key gives iniDefault under
        // either form: "Yes" reads as true both ways, and "No" as false.
        const QString defaultText = QLatin1String(row.iniDefault ? "Yes" : "No");
        const QString value =
            file_->readString(QLatin1String(row.iniSection), key, defaultText, row.iniBuffer).toUpper();
        // Any other text splits the two forms: "MAYBE" is true under NotNo and false under YesNo.
        return row.iniForm == IniForm::NotNo ? value != QLatin1String("NO") : value == QLatin1String("YES");
    }

    std::unique_ptr<platform::ProfileFile> file_;
};

}  // namespace

void LoadSettingsFromIni(Settings& settings, const SettingsStorage& storage,
                         std::span<const uint16_t> installedStretchNumbers) {
    const IniReader ini(storage.iniPath);
    Settings& s = settings;
    for (const SettingRow& row : SettingsTable())
        ini.readField(row, s);
    // Spoken instructions cannot play over sound during the stretches.
    if (s.Sound == 2)
        s.VoiceInstruction = false;

    s.SequenceCount = ReadNumberList(s.Sequence, [&ini](int n) { return ini.entry(SettingId::Sequence, n); });
    // DefaultSounds has no field in the record; it only chooses, below, between the folder scan
    // and the numbered sound entries.
    const bool defaultSounds = ini.flag(SettingId::DefaultSounds);

    // The counts as stored are compared with what is installed now.
    const int16_t storedStretchCount = s.NumStretchesOnDisk;
    s.NumStretchesOnDisk = ToSetting(static_cast<int64_t>(installedStretchNumbers.size()));
    // For example, with 40 stored and 42 installed now, the stored order is dropped and rebuilt
    // below as all 42 in catalogue order.
    if (storedStretchCount != s.NumStretchesOnDisk)
        s.SequenceCount = 0;
    if (s.SequenceCount == 0)
        RebuildStretchOrder(s, installedStretchNumbers);

    s.BirdSongsDirectory = ContentFolder(s.BirdSongsDirectory, storage.programDirectory, QStringLiteral("BirdSongs"));
    s.SoundDirectory = ContentFolder(s.SoundDirectory, storage.programDirectory, QStringLiteral("Sounds"));

    if (defaultSounds) {
        ScanSoundFolder(s);
    } else {
        ReadSoundList(
            s, [&ini](int n) { return ini.textEntry(SettingId::SoundFile, n); },
            [&ini](int n) { return ini.flagEntry(SettingId::SoundLoop, n); });
    }

    const int16_t splashInitialized = ini.number(SettingId::SplashInitialized);
    s.SplashSequenceCount =
        ReadNumberList(s.SplashSequence, [&ini](int n) { return ini.entry(SettingId::SplashSequence, n); });
    const int16_t storedImageCount = s.NumSplashImagesOnDisk;
    s.NumSplashImagesOnDisk = CountMessageImages(s, storage.programDirectory);
    if (storedImageCount != s.NumSplashImagesOnDisk) {
        s.SplashSequence.fill(0);
        s.SplashSequenceCount = 0;
    }
    // An empty order is rebuilt as 1 … count only when SplashInitialized is 0.
    if (s.SplashSequenceCount == 0 && splashInitialized == 0)
        RebuildSplashOrder(s);

    const QString profile = storage.programDirectory + QStringLiteral("/VUZUZEV.DAT");
    if (!Exist(profile))
        return;
    ReadDistributionProfile(profile, s);
    ApplyDistributionProfile(s, true);
}

}  // namespace movara
