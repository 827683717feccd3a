/*
 * Loads and saves the settings record in the registry key. KeyReader binds the registry to one
 * open key and reads each settings-table row by its registry name and default; readValues fills
 * the record from the table, the numbered lists, the busy-program text and the stored profile
 * records. LoadSettingsFromRegistry then settles the folders, sound list, image order, stretch
 * order and profile, each step reading what an earlier one set. SaveSettings writes the single
 * values, lists, busy programs and profile records between one open and one close of the key, then
 * records the last registry error.
 */
#include "movara/settings/SettingsRegistry.h"

#include "common/UtilityLibrary.h"
#include "movara/settings/BusyProgramList.h"
#include "movara/settings/DistributionProfile.h"
#include "movara/settings/STR_MISC.h"
#include "movara/settings/SettingsKey.h"
#include "movara/settings/SettingsRules.h"
#include "movara/settings/SettingsTable.h"

namespace movara {

namespace {

class KeyReader {
public:
    // key_ is held by reference, so the reader must not outlive the caller's key.
    KeyReader(Registry& registry, const RegKey& key) : registry_(registry), key_(key) {}

    int16_t entry(SettingId id, int n) const {
        return number(SettingRowOf(id), RegistryName(SettingRowOf(id), n));
    }
    bool flag(SettingId id) const {
        return flag(SettingRowOf(id), RegistryName(SettingRowOf(id)));
    }
    bool flagEntry(SettingId id, int n) const {
        return flag(SettingRowOf(id), RegistryName(SettingRowOf(id), n));
    }
    QString text(SettingId id) const {
        return registry_.RegGetString(key_, RegistryName(SettingRowOf(id)), QString());
    }
    QString textEntry(SettingId id, int n) const {
        return registry_.RegGetString(key_, RegistryName(SettingRowOf(id), n), QString());
    }
    QByteArray bytesEntry(SettingId id, int n) const {
        return registry_.RegGetBinary(key_, RegistryName(SettingRowOf(id), n));
    }

    // The row's field, when it has one, from its value or its registry default.
    void readField(const SettingRow& row, Settings& s) const {
        // Every row is read here, with no skip; int32_t fields take the DWORD without the 16-bit
        // clamp, and rows without a field read nothing.
        const QString name = RegistryName(row);
        std::visit(
            [&](auto field) {
                using Field = decltype(field);
                if constexpr (std::is_same_v<Field, int16_t Settings::*>)
                    s.*field = number(row, name);
                else if constexpr (std::is_same_v<Field, int32_t Settings::*>)
                    s.*field = registry_.RegGetDword(key_, name, row.registryDefault);
                else if constexpr (std::is_same_v<Field, bool Settings::*>)
                    s.*field = flag(row, name);
                else if constexpr (std::is_same_v<Field, QString Settings::*>)
                    s.*field = registry_.RegGetString(key_, name, QString());
            },
            row.field);
    }

private:
    int16_t number(const SettingRow& row, const QString& name) const {
        return ToSetting(registry_.RegGetDword(key_, name, row.registryDefault));
    }
    bool flag(const SettingRow& row, const QString& name) const {
        return registry_.RegGetBool(key_, name, row.registryDefault != 0);
    }

    Registry& registry_;
    const RegKey& key_;
};

// One value of the row as the record holds it, or the constant that every save writes.
void writeValue(Registry& r, RegKey& key, const SettingRow& row, const Settings& s) {
    const QString name = RegistryName(row);
    // Rows marked AsTrue or AsFalse write that constant whatever the record's field holds.
    if (row.saved == Saved::AsTrue || row.saved == Saved::AsFalse) {
        r.RegSetBool(key, name, row.saved == Saved::AsTrue);
        return;
    }
    std::visit(
        [&](auto field) {
            using Field = decltype(field);
            // Texts pass through CleanString first; int16_t and int32_t fields are written as
            // DWORDs, and a row without a field writes nothing.
            if constexpr (std::is_same_v<Field, bool Settings::*>)
                r.RegSetBool(key, name, s.*field);
            else if constexpr (std::is_same_v<Field, QString Settings::*>)
                r.RegSetString(key, name, CleanString(s.*field));
            else if constexpr (!std::is_same_v<Field, std::monostate>)
                r.RegSetDword(key, name, s.*field);
        },
        row.field);
}

// A numbered list ends at its first 0, which is written too.
template <size_t N>
void writeNumberList(Registry& r, RegKey& key, SettingId id, const std::array<int16_t, N>& list) {
    const SettingRow& row = SettingRowOf(id);
    // The row's count must not exceed N. With {5, 3, 0, …} three values are written (5, 3, 0)
    // before the loop stops; a list that fills all row.count places writes no 0.
    for (int n = 0; n < row.count; ++n) {
        r.RegSetDword(key, RegistryName(row, row.first + n), list[n]);
        if (list[n] == 0)
            break;
    }
}

// Profile records as stored: the first one empty ends the reading.
void readStoredProfile(const KeyReader& key, Settings& s) {
    s.StretchInfo.fill(std::string());
    const SettingRow& row = SettingRowOf(SettingId::StretchInfo);
    for (int n = 0; n < row.count; ++n) {
        const QByteArray stored = key.bytesEntry(SettingId::StretchInfo, row.first + n).left(kStretchInfoSize);
        // An empty first record leaves all of them empty, so the load then reads the profile file
        // instead.
        if (stored.isEmpty() && n == 0)
            return;
        // A later empty record is passed over and reading goes on: with records 0 and 2 stored,
        // StretchInfo[1] stays empty and StretchInfo[2] is filled.
        if (!stored.isEmpty())
            s.StretchInfo[n] = CipherProfileRecord(stored.toStdString());
    }
}

void writeStoredProfile(Registry& r, RegKey& key, const Settings& s) {
    const SettingRow& row = SettingRowOf(SettingId::StretchInfo);
    // A record the profile does not have stays empty, so that a profile installed later
    // is still read from its file.
    for (int n = 0; n < row.count; ++n) {
        std::string record = s.StretchInfo[n].substr(0, kStretchInfoSize);
        if (!record.empty()) {
            // A shorter record is padded with spaces to 64 bytes before the cipher, so 50 bytes
            // get 14 spaces.
            record.resize(kStretchInfoSize, ' ');
            record = CipherProfileRecord(std::move(record));
        }
        // Every record place is written, empty ones too, so an older stored record is replaced.
        r.RegSetBinary(key, RegistryName(row, row.first + n), QByteArray::fromStdString(record));
    }
}

void readValues(const KeyReader& key, Settings& s) {
    for (const SettingRow& row : SettingsTable())
        key.readField(row, s);
    // Spoken instructions cannot play over sound during the stretches.
    if (s.Sound == 2)
        s.VoiceInstruction = false;
    s.SequenceCount = ReadNumberList(s.Sequence, [&key](int n) { return key.entry(SettingId::Sequence, n); });
    const SettingRow& halfHours = SettingRowOf(SettingId::TimeToStretch);
    for (int n = 0; n < halfHours.count; ++n)
        s.TimeToStretch[n] = key.flagEntry(SettingId::TimeToStretch, halfHours.first + n);
    s.SplashSequenceCount =
        ReadNumberList(s.SplashSequence, [&key](int n) { return key.entry(SettingId::SplashSequence, n); });
    s.BusyPrograms = LoadedBusyPrograms(key.text(SettingId::BusyPrograms));
    readStoredProfile(key, s);
}

}  // namespace

void LoadSettingsFromRegistry(Settings& settings, SettingsStorage& storage,
                              std::span<const uint16_t> installedStretchNumbers) {
    Registry& registry = storage.registry;
    RegKey handle = OpenSettingsKey(storage);
    // The record keeps its values; only LastRegError takes the failure.
    if (!handle) {
        settings.LastRegError = registry.LastRegError;
        return;
    }
    // The reader refers to handle, which stays open until the close below.
    const KeyReader key(registry, handle);
    Settings& s = settings;
    readValues(key, s);

    s.BirdSongsDirectory = ContentFolder(s.BirdSongsDirectory, storage.programDirectory, QStringLiteral("BirdSongs"));
    s.SoundDirectory = ContentFolder(s.SoundDirectory, storage.programDirectory, QStringLiteral("Sounds"));
    // Every save stores the list itself, so the folder is scanned only until the first save.
    if (key.flag(SettingId::DefaultSounds)) {
        ScanSoundFolder(s);
    } else {
        ReadSoundList(
            s, [&key](int n) { return key.textEntry(SettingId::SoundFile, n); },
            [&key](int n) { return key.flagEntry(SettingId::SoundLoop, n); });
    }

    // The counts as stored are compared with what is installed now.
    const int16_t storedImageCount = s.NumSplashImagesOnDisk;
    const int16_t storedStretchCount = s.NumStretchesOnDisk;
    s.NumSplashImagesOnDisk = CountMessageImages(s, storage.programDirectory);
    if (storedImageCount != s.NumSplashImagesOnDisk) {
        s.SplashSequence.fill(0);
        s.SplashSequenceCount = 0;
    }
    // Unlike the first-run import, an empty image order is always rebuilt here.
    if (s.SplashSequenceCount == 0)
        RebuildSplashOrder(s);

    s.NumStretchesOnDisk = ToSetting(static_cast<int64_t>(installedStretchNumbers.size()));
    // An empty stretch order stays empty when message images can fill the breaks instead.
    const bool installedSetChanged = storedStretchCount != s.NumStretchesOnDisk;
    // The image order must be settled first. Example: same installed count, empty stretch order,
    // ShowMessages on and 12 images gives no rebuild; with ShowMessages off, all installed
    // stretches are put in order.
    if (installedSetChanged || (s.SequenceCount == 0 && (!s.ShowMessages || s.SplashSequenceCount == 0)))
        RebuildStretchOrder(s, installedStretchNumbers);

    bool recordsFromFile = false;
    const QString profile = storage.programDirectory + QStringLiteral("/VUZUZEV.DAT");
    // The profile file is read only when the key held no first record; recordsFromFile is true
    // only when that read returns more than 0.
    if (s.StretchInfo[0].empty() && Exist(profile))
        recordsFromFile = ReadDistributionProfile(profile, s) > 0;
    // Records from the key or from the file are applied alike; the flag passes on whether this
    // load read them from the file.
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
    // Numbered rows (count not 0) are written by their own loops below; FirstRun and ByMigration
    // rows are not written.
    for (const SettingRow& row : SettingsTable())
        if (row.count == 0 && row.saved != Saved::FirstRun && row.saved != Saved::ByMigration)
            writeValue(r, key, row, s);
    writeNumberList(r, key, SettingId::Sequence, s.Sequence);
    const SettingRow& halfHours = SettingRowOf(SettingId::TimeToStretch);
    for (int n = 0; n < halfHours.count; ++n)
        r.RegSetBool(key, RegistryName(halfHours, halfHours.first + n), s.TimeToStretch[n]);
    // The sound list ends after its first blank name, which is written too.
    const SettingRow& names = SettingRowOf(SettingId::SoundFile);
    const SettingRow& loops = SettingRowOf(SettingId::SoundLoop);
    // With names "a.wav", "b.wav" and a blank third, three names and three loop flags are written;
    // a list that fills all names.count places writes no blank one.
    for (int n = 0; n < names.count; ++n) {
        const QString name = CleanString(s.SoundFiles[n].Name);
        r.RegSetString(key, RegistryName(names, names.first + n), name);
        r.RegSetBool(key, RegistryName(loops, loops.first + n), s.SoundFiles[n].Loop);
        if (name.isEmpty())
            break;
    }
    writeNumberList(r, key, SettingId::SplashSequence, s.SplashSequence);
    r.RegSetString(key, RegistryName(SettingRowOf(SettingId::BusyPrograms)), StoredBusyPrograms(s.BusyPrograms));
    writeStoredProfile(r, key, s);
    r.RegCloseKey(key);
    settings.LastRegError = r.LastRegError;
}

// Each row goes through writeValue, so AsTrue and AsFalse rows still write their constants, and
// FirstRun rows that SaveSettings skips can be written this way.
void SaveSettingValues(Settings& settings, SettingsStorage& storage, const std::vector<SettingId>& ids) {
    Registry& r = storage.registry;
    RegKey key = OpenSettingsKey(storage);
    for (const SettingId id : ids)
        writeValue(r, key, SettingRowOf(id), settings);
    r.RegCloseKey(key);
    settings.LastRegError = r.LastRegError;
}

}  // namespace movara
