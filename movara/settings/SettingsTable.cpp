/*
 * Describes every stored setting as one constant row: its registry value name and form, the
 * settings file section, key and form, both defaults, a read buffer size, the rule for when a save
 * writes it, and for a single value a pointer to the Settings member it fills. Rows sit in
 * SettingId order, and compile-time checks confirm this and that each member's type fits the
 * registry form, so SettingRowOf is plain array indexing. Numbered lists, the byte block and some
 * single values carry no member. The name helpers turn a row's stems into QStrings, and
 * HoldsRegistryDefault compares a record's member with the row's registry default.
 */
#include "movara/settings/SettingsTable.h"

#include <iterator>
#include <type_traits>

#include "common/TextHelpers.h"
#include "movara/settings/STR_MISC.h"

namespace movara {

namespace {

using enum RegForm;
using enum IniForm;
using enum Saved;
using S = Settings;

// Used by every YesNo and NotNo row; like iniBuffer, the count includes the terminating NUL.
constexpr int kFlagBuffer = 4;   // "Yes"/"No": at most three characters
// The Sequence and SplashSequence rows read into this size; with the NUL it leaves room for the
// three digits the Entry form takes.
constexpr int kEntryBuffer = 4;  // list entries: three digits
// Shared by LogFile and the TrackerFile entries, which leaves 255 characters of text after the
// NUL.
constexpr int kTrackerBuffer = 256;
// Used by the directory and sound file rows, which leaves 259 characters of text after the NUL.
constexpr int kPathBuffer = 260;
// TrackerFile is a numbered list with this many entries starting at 1, so its names run from
// TrackerFile1 to TrackerFile32.
constexpr int kMaxTrackerFiles = 32;

// Defaults that differ between the two sources on purpose: the settings file's
// Is24HourTime is "No", while a store without the value shows the 24-hour clock.
// clang-format off
constexpr SettingRow kTable[] = {
//   id                                registry name            form    first count               reg. default INI section INI key               INI form INI default INI buffer      saved        field
    {SettingId::Interval,              "Interval",              Number, 0,    0,                  30,          "Setup",    "Interval",           Integer, 30,         0,              Always,      &S::Interval},
    {SettingId::NumStretches,          "NumStretches",          Number, 0,    0,                  3,           "Setup",    "NumStretches",       Integer, 3,          0,              Always,      &S::NumStretches},
    {SettingId::CurrentSeq,            "CurrentSeq",            Number, 0,    0,                  1,           "Vuzuzev",  "CurrentSeq",         Integer, 1,          0,              Always,      &S::CurrentSeq},
    {SettingId::Sound,                 "Sound",                 Number, 0,    0,                  1,           "Setup",    "Sound",              Integer, 1,          0,              Always,      &S::Sound},
    {SettingId::LogFile,               "LogFile",               String, 0,    0,                  0,           "Setup",    "LogFile",            Text,    0,          kTrackerBuffer, FirstRun,    &S::LogFile},
    {SettingId::ShowMessages,          "ShowMessages",          Flag,   0,    0,                  1,           "Setup",    "ShowMessages",       YesNo,   1,          kFlagBuffer,    Always,      &S::ShowMessages},
    {SettingId::Is24HourTime,          "Is24HourTime",          Flag,   0,    0,                  1,           "Setup",    "Is24HourTime",       YesNo,   0,          kFlagBuffer,    FirstRun,    &S::Is24HourTime},
    {SettingId::Warning,               "Warning",               Flag,   0,    0,                  1,           "Setup",    "Warning",            YesNo,   1,          kFlagBuffer,    Always,      &S::Warning},
    {SettingId::WarningSound,          "WarningSound",          Flag,   0,    0,                  1,           "Setup",    "WarningSound",       YesNo,   1,          kFlagBuffer,    Always,      &S::WarningSound},
    {SettingId::ShowStanding,          "ShowStanding",          Flag,   0,    0,                  1,           "Setup",    "ShowStanding",       YesNo,   1,          kFlagBuffer,    Always,      &S::ShowStanding},
    {SettingId::ShowCountdown,         "ShowCountdown",         Flag,   0,    0,                  1,           "Setup",    "ShowCountdown",      YesNo,   1,          kFlagBuffer,    Always,      &S::ShowCountdown},
    {SettingId::StandingSeconds,       "StandingSeconds",       Number, 0,    0,                  5,           "Setup",    "StandingSeconds",    Integer, 5,          0,              FirstRun,    &S::StandingSeconds},
    {SettingId::VoiceInstruction,      "VoiceInstruction",      Flag,   0,    0,                  0,           "Setup",    "VoiceInstruction",   YesNo,   0,          kFlagBuffer,    Always,      &S::VoiceInstruction},
    {SettingId::SmartTimer,            "SmartTimer",            Flag,   0,    0,                  0,           "Setup",    "SmartTimer",         YesNo,   0,          kFlagBuffer,    Always,      &S::SmartTimer},
    {SettingId::UsePauses,             "UsePauses",             Flag,   0,    0,                  1,           "Setup",    "UsePauses",          YesNo,   1,          kFlagBuffer,    Always,      &S::UsePauses},
    {SettingId::StretchNowPos,         "StretchNowPos",         Number, 0,    0,                  1,           "Setup",    "StretchNowPos",      Integer, 1,          0,              Always,      &S::StretchNowPos},
    {SettingId::AskOptions,            "AskOptions",            Flag,   0,    0,                  1,           nullptr,    nullptr,              None,    0,          0,              Always,      &S::AskOptions},
    {SettingId::AskQuit,               "AskQuit",               Flag,   0,    0,                  1,           nullptr,    nullptr,              None,    0,          0,              Always,      &S::AskQuit},
    {SettingId::CountdownLeft,         "CountdownLeft",         Number, 0,    0,                  0,           nullptr,    nullptr,              None,    0,          0,              Always,      &S::CountdownLeft},
    {SettingId::CountdownTop,          "CountdownTop",          Number, 0,    0,                  0,           nullptr,    nullptr,              None,    0,          0,              Always,      &S::CountdownTop},
    {SettingId::CountdownPlaced,       "CountdownPlaced",       Flag,   0,    0,                  0,           nullptr,    nullptr,              None,    0,          0,              Always,      &S::CountdownPlaced},
    {SettingId::StatFinished,          "StatFinished",          Long,   0,    0,                  0,           nullptr,    nullptr,              None,    0,          0,              Always,      &S::StatFinished},
    {SettingId::StatCancelled,         "StatCancelled",         Long,   0,    0,                  0,           nullptr,    nullptr,              None,    0,          0,              Always,      &S::StatCancelled},
    {SettingId::StatDelay1Minute,      "StatDelay1Minute",      Long,   0,    0,                  0,           nullptr,    nullptr,              None,    0,          0,              Always,      &S::StatDelay1Minute},
    {SettingId::StatDelay5Minute,      "StatDelay5Minute",      Long,   0,    0,                  0,           nullptr,    nullptr,              None,    0,          0,              Always,      &S::StatDelay5Minute},
    {SettingId::StatNoAction,          "StatNoAction",          Long,   0,    0,                  0,           nullptr,    nullptr,              None,    0,          0,              Always,      &S::StatNoAction},
    {SettingId::Sequence,              "Sequence",              Number, 1,    kMaxSequence,       0,           "Vuzuzev",  "Sequence",           Entry,   0,          kEntryBuffer,   Always,      {}},
    {SettingId::TimeToStretch,         "TimeToStretch",         Flag,   1,    kHalfHours,         0,           nullptr,    nullptr,              None,    0,          0,              Always,      {}},
    {SettingId::NumStretchesOnDisk,    "NumStretchesOnDisk",    Number, 0,    0,                  0,           "Vuzuzev",  "NumStretchesOnDisk", Integer, 0,          0,              Always,      &S::NumStretchesOnDisk},
    {SettingId::BirdSongsDirectory,    "BirdSongsDirectory",    String, 0,    0,                  0,           "Sound",    "Directory",          Text,    0,          kPathBuffer,    Always,      &S::BirdSongsDirectory},
    {SettingId::ShowMessagesFilter,    "ShowMessagesFilter",    Number, 0,    0,                  0,           nullptr,    nullptr,              None,    0,          0,              Always,      &S::ShowMessagesFilter},
    {SettingId::SoundDirectory,        "SoundDirectory",        String, 0,    0,                  0,           "Sound",    "Directory",          Text,    0,          kPathBuffer,    Always,      &S::SoundDirectory},
    {SettingId::DefaultSounds,         "DefaultSounds",         Flag,   0,    0,                  1,           "Sound",    "DefaultSounds",      YesNo,   1,          kFlagBuffer,    AsFalse,     {}},
    {SettingId::SoundFile,             "SoundFile",             String, 1,    kMaxSoundFiles,     0,           "Sound",    "File",               Text,    0,          kPathBuffer,    Always,      {}},
    {SettingId::SoundLoop,             "SoundLoop",             Flag,   1,    kMaxSoundFiles,     1,           "Sound",    "Loop",               NotNo,   1,          kFlagBuffer,    Always,      {}},
    {SettingId::CurrentSound,          "CurrentSound",          Number, 0,    0,                  0,           "Sound",    "CurrentSound",       Integer, 0,          0,              Always,      &S::CurrentSound},
    {SettingId::SplashInitialized,     "SplashInitialized",     Flag,   0,    0,                  0,           "Splash",   "Initialized",        Integer, 0,          0,              AsTrue,      {}},
    {SettingId::CurrentImageSeq,       "CurrentImageSeq",       Number, 0,    0,                  0,           "Splash",   "CurrentImageSeq",    Integer, 0,          0,              Always,      &S::CurrentImageSeq},
    {SettingId::SplashSequence,        "SplashSequence",        Number, 1,    kMaxSplashSequence, 0,           "Splash",   "Sequence",           Entry,   0,          kEntryBuffer,   Always,      {}},
    {SettingId::NumSplashImagesOnDisk, "NumSplashImagesOnDisk", Number, 0,    0,                  0,           "Splash",   "NumImagesOnDisk",    Integer, 0,          0,              Always,      &S::NumSplashImagesOnDisk},
    {SettingId::StretchInfo,           "StretchInfo",           Bytes,  0,    kStoredStretchInfo, 0,           nullptr,    nullptr,              None,    0,          0,              Always,      {}},
    {SettingId::TrackerFile,           "TrackerFile",           String, 1,    kMaxTrackerFiles,   0,           "Tracker",  "File",               Text,    0,          kTrackerBuffer, ByMigration, {}},
    {SettingId::IsTrackerInRegistry,   "IsTrackerInRegistry",   Flag,   0,    0,                  0,           nullptr,    nullptr,              None,    0,          0,              ByMigration, {}},
    {SettingId::WaitWhileBusy,         "WaitWhileBusy",         Flag,   0,    0,                  1,           nullptr,    nullptr,              None,    0,          0,              Always,      &S::WaitWhileBusy},
    {SettingId::BusyPrograms,          "BusyPrograms",          String, 0,    0,                  0,           nullptr,    nullptr,              None,    0,          0,              Always,      {}},
};
// clang-format on

// Each row sits at its id's place, and a field matches the row's registry form.
constexpr bool tableIsConsistent() {
    // This is a constexpr function, so a failing row stops the build through the static_assert
    // below instead of showing up at run time.
    for (size_t i = 0; i < std::size(kTable); ++i) {
        const SettingRow& row = kTable[i];
        // Row i must carry id i. SettingRowOf indexes by id, so a row inserted or moved without
        // its enumerator would hand back another setting's row.
        if (static_cast<size_t>(row.id) != i)
            return false;
        // std::visit picks the lambda body by the static type of the held alternative. Each branch
        // asks whether the row's RegForm matches, and this is worked out at compile time as part
        // of the constexpr walk.
        const bool fits = std::visit(
            [&row](auto field) {
                using Field = decltype(field);
                // int16_t members go with Number, int32_t with Long, bool with Flag and QString
                // with String. A monostate row passes here whatever its form, since it names no
                // member. Example: a bool member placed on a Number row returns false and fails
                // the build.
                if constexpr (std::is_same_v<Field, int16_t Settings::*>)
                    return row.form == Number;
                else if constexpr (std::is_same_v<Field, int32_t Settings::*>)
                    return row.form == Long;
                else if constexpr (std::is_same_v<Field, bool Settings::*>)
                    return row.form == Flag;
                else if constexpr (std::is_same_v<Field, QString Settings::*>)
                    return row.form == String;
                else
                    return true;
            },
            row.field);
        // A numbered list or sized block (count above 0) must leave field empty, since one member
        // cannot hold several entries. For example, Sequence has count kMaxSequence and {}.
        if (!fits || (row.count > 0 && !std::holds_alternative<std::monostate>(row.field)))
            return false;
    }
    // Reached only when every row has passed both checks.
    return true;
}
// The compiler evaluates this, so a mismatched row fails the build rather than reading or writing
// the wrong member.
static_assert(tableIsConsistent());
// Together with the per-row id check, a table one row short or long against the last enumerator,
// BusyPrograms, fails here, so each id up to it has exactly its own row.
static_assert(std::size(kTable) == static_cast<size_t>(SettingId::BusyPrograms) + 1);

}  // namespace

// Returns the whole table in SettingId order, for walking every stored value.
std::span<const SettingRow> SettingsTable() {
    return kTable;
}

// Plain indexing by the enum's value. This is valid for each SettingId up to BusyPrograms because
// row i carries id i, as the static_asserts confirm.
const SettingRow& SettingRowOf(SettingId id) {
    return kTable[static_cast<size_t>(id)];
}

// row.name is an ASCII literal in the table, so the Latin-1 view converts it without loss.
QString RegistryName(const SettingRow& row) {
    return QLatin1String(row.name);
}

// A row's entry numbers run from first to first + count - 1. For example, SoundFile with first 1
// covers entries 1 to kMaxSoundFiles.
QString RegistryName(const SettingRow& row, int n) {
    return NumberedName(RegistryName(row), n);
}

// The table gives a key only to rows whose iniForm is not None; the None rows hold nullptr here.
QString IniKey(const SettingRow& row) {
    return QLatin1String(row.iniKey);
}

// Builds numbered keys for list rows. SoundFile and TrackerFile both use the stem File, but in
// different sections (Sound and Tracker).
QString IniKey(const SettingRow& row, int n) {
    return NumberedName(IniKey(row), n);
}

// Tells whether a member reads back as what an absent registry value gives, which is the
// comparison the FirstRun rule describes.
bool HoldsRegistryDefault(const SettingRow& row, const Settings& settings) {
    // Strings count as default when CleanString leaves them empty, since their registry default is
    // blank. Numbers and flags are widened to int and compared with registryDefault. Example:
    // Is24HourTime false gives 0, which differs from its default 1, so the result is false;
    // StandingSeconds 5 matches its default 5 and gives true.
    return std::visit(
        [&](auto field) {
            using Field = decltype(field);
            // A row without a member returns true, since the record holds nothing to compare.
            if constexpr (std::is_same_v<Field, std::monostate>)
                return true;
            else if constexpr (std::is_same_v<Field, QString Settings::*>)
                return CleanString(settings.*field).isEmpty();
            else
                return static_cast<int>(settings.*field) == row.registryDefault;
        },
        row.field);
}

}  // namespace movara
