#pragma once
// The user's settings, one record for the whole program, loaded once at start-up
// (LoadAllSettings) and saved whole by whatever changes a stored field (SaveSettings).
// Lists are numbered from 0 here; CurrentSeq, CurrentSound and CurrentImageSeq count
// their positions from 1 (0: none yet).
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <string>

#include "movara/settings/BusyProgramList.h"

namespace movara {

inline constexpr int kMaxSequence = 256;        // stretch order
inline constexpr int kMaxSplashSequence = 128;  // message-image order
inline constexpr int kMaxSoundFiles = 64;
inline constexpr int kHalfHours = 48;
inline constexpr int kStretchInfoRecords = 65;  // distribution profile records 0 … 64
inline constexpr int kStoredStretchInfo = 43;   // records 0 … 42 are kept in the registry
inline constexpr int kStretchInfoSize = 64;     // bytes of one profile record
inline constexpr int kMessageSecondsCount = 129;
inline constexpr int kPathLength = 260;  // fixed texts: paths of the tracker and sound files

struct SoundFile {
    QString Name;  // full path; blank ends the list
    bool Loop = true;
};

struct Settings {
    int16_t Interval = 30;  // minutes between breaks
    int16_t NumStretches = 3;
    int16_t CurrentSeq = 1;
    int16_t Sound = 1;  // 0 none, 1 between stretches, 2 during stretches
    QString LogFile;    // tracker file; blank: the default one
    bool ShowMessages = true;
    bool Is24HourTime = false;
    bool Warning = true;
    bool WarningSound = true;
    bool ShowStanding = true;
    bool ShowCountdown = true;
    int16_t StandingSeconds = 5;
    bool VoiceInstruction = false;
    bool SmartTimer = false;
    bool UsePauses = true;
    int16_t StretchNowPos = 1;  // 1 centre, 2 lower right, 6 balloon

    std::array<int16_t, kMaxSequence> Sequence{};  // stretch numbers
    int16_t SequenceCount = 0;
    int16_t NumStretchesOnDisk = 0;

    QString BirdSongsDirectory;
    QString SoundDirectory;
    std::array<SoundFile, kMaxSoundFiles> SoundFiles{};
    int16_t CurrentSound = 0;

    int16_t CurrentImageSeq = 0;
    std::array<int16_t, kMaxSplashSequence> SplashSequence{};  // message-image numbers
    int16_t SplashSequenceCount = 0;
    int16_t NumSplashImagesOnDisk = 0;
    int16_t ShowMessagesFilter = 0;

    bool AskOptions = true;
    bool AskQuit = true;
    // The next-break window's place, frame included, in twips; kept once the window has been on
    // screen (CountdownPlaced), so that the top left corner of the screen is a place like any other.
    int16_t CountdownLeft = 0;
    int16_t CountdownTop = 0;
    bool CountdownPlaced = false;

    int32_t StatFinished = 0;
    int32_t StatCancelled = 0;
    int32_t StatDelay1Minute = 0;
    int32_t StatDelay5Minute = 0;
    int32_t StatNoAction = 0;

    std::array<bool, kHalfHours> TimeToStretch{};  // index 0 = 00:00–00:29

    // A due break waits while the user is busy: a full-screen window, one of BusyPrograms
    // running, the desktop's do-not-disturb.
    bool WaitWhileBusy = true;
    QStringList BusyPrograms = DefaultBusyPrograms();  // file names of their executables

    // Deciphered distribution profile records: 64 bytes each, or empty when absent.
    std::array<std::string, kStretchInfoRecords> StretchInfo;
    int16_t MinimumInterval = 0;                                 // 0: none
    std::array<int16_t, kMessageSecondsCount> MessageSeconds{};  // index 0: default time

    bool VoiceAvailable = true;
    bool SoundAvailable = true;
    int32_t LastRegError = 0;  // result of the last registry call of a load or save
};

}  // namespace movara
