#pragma once
// Every stored setting in one table: its registry value, its key in the settings file
// (Vuzuzev.INI), the defaults of both and the field of the settings record it fills. The
// loads and the save go through this table; nothing else names a stored value.
#include <QString>
#include <cstdint>
#include <span>
#include <variant>

#include "movara/settings/Settings.h"

namespace movara {

// One per row of the table, in the table's order.
enum class SettingId {
    Interval,
    NumStretches,
    CurrentSeq,
    Sound,
    LogFile,
    ShowMessages,
    Is24HourTime,
    Warning,
    WarningSound,
    ShowStanding,
    ShowCountdown,
    StandingSeconds,
    VoiceInstruction,
    SmartTimer,
    UsePauses,
    StretchNowPos,
    AskOptions,
    AskQuit,
    CountdownLeft,
    CountdownTop,
    CountdownPlaced,
    StatFinished,
    StatCancelled,
    StatDelay1Minute,
    StatDelay5Minute,
    StatNoAction,
    Sequence,
    TimeToStretch,
    NumStretchesOnDisk,
    BirdSongsDirectory,
    ShowMessagesFilter,
    SoundDirectory,
    DefaultSounds,
    SoundFile,
    SoundLoop,
    CurrentSound,
    SplashInitialized,
    CurrentImageSeq,
    SplashSequence,
    NumSplashImagesOnDisk,
    StretchInfo,
    TrackerFile,
    IsTrackerInRegistry,
    WaitWhileBusy,
    BusyPrograms,
};

// How the registry holds a value.
enum class RegForm {
    Number,  // DWORD, held within the 16 bits of its field (nearest end, never wrapped)
    Long,    // DWORD, all 32 bits
    Flag,    // DWORD, 1 true, 0 false
    String,  // string, read up to kRegStringLength characters, written trimmed
    Bytes,   // binary
};

// How the settings file holds a value.
enum class IniForm {
    None,     // not in the settings file
    Integer,  // the number at the start of the value
    YesNo,    // true only for "YES" in any letter case, read into 4 characters
    NotNo,    // true unless "NO" in any letter case, read into 4 characters
    Text,     // read into iniBuffer characters (one less for the text)
    Entry,    // list entry: the number in its first three characters
};

// When a value is written.
enum class Saved {
    Always,       // by every save
    FirstRun,     // by the first run only, when it differs from the registry default;
                  // later only editing the store changes it
    AsTrue,       // every save writes true, whatever the record holds
    AsFalse,      // every save writes false
    ByMigration,  // by the one-time take-over of the further tracker files
};

using SettingField =
    std::variant<std::monostate, int16_t Settings::*, int32_t Settings::*, bool Settings::*, QString Settings::*>;

struct SettingRow {
    SettingId id;
    const char* name;  // registry value; the stem of a numbered list ("Sequence" → "Sequence1")
    RegForm form;
    int first;            // numbered list: the number of its first entry
    int count;            // numbered list: how many entries; 0 for one value
    int registryDefault;  // numbers; flags: 1 true, 0 false; texts and bytes: empty
    const char* iniSection;
    const char* iniKey;  // stem for a numbered list
    IniForm iniForm;
    int iniDefault;  // as registryDefault; flags: 1 "Yes", 0 "No"
    int iniBuffer;   // texts: characters read, with the terminating NUL
    Saved saved;
    SettingField field;  // one value read and written as it stands; none where a rule decides
};

std::span<const SettingRow> SettingsTable();
const SettingRow& SettingRowOf(SettingId id);

// The registry value name of one value, or of entry n of a numbered list.
QString RegistryName(const SettingRow& row);
QString RegistryName(const SettingRow& row, int n);
// The settings file key, likewise.
QString IniKey(const SettingRow& row);
QString IniKey(const SettingRow& row, int n);

// True when the record holds what a registry load gives while the value is absent
// (texts: blank).
bool HoldsRegistryDefault(const SettingRow& row, const Settings& settings);

}  // namespace movara
