#pragma once
// The installed stretch exercises, built once at start-up from the heads of the
// exercise files in the program folder.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace movara::platform {
class ProfileFile;
}

namespace movara::playback {

// Play times outside 1 … this many seconds mark a damaged file.
inline constexpr int32_t kMaxPlaySeconds = 3600;

struct StretchEntry {
    QString FileName;     // full path of the exercise file
    QString DisplayName;  // deciphered, trailing blanks removed
    QString Description;  // deciphered, settings removed, trailing blanks removed
    int32_t PlaySeconds = 0;
    uint16_t StretchNumber = 0;
    bool Standing = false;
    int16_t PausePoint1 = 0;  // animation frames at which the session holds; 0 = none
    int16_t PausePoint2 = 0;
    uint16_t PauseSeconds = 0;
    uint16_t DefaultPauseSeconds = 0;  // PauseSeconds before the user's override
};

// The user's pause length for stretch number n ("PauseAni" in the settings file), or none.
using PauseOverride = std::function<std::optional<int>(int stretchNumber)>;

// The pause lengths the stretch selection dialog stores in the settings file: key
// "Vuzuzev<n>" of section "PauseAni". The settings file must outlive the override.
PauseOverride PauseAniOverride(const platform::ProfileFile& settingsFile);

class StretchCatalogue {
public:
    // Entry k, 1 … NumStretchesOnDisk(); an empty entry (PlaySeconds 0) for any other k.
    const StretchEntry& entry(int k) const;
    StretchEntry& entry(int k);
    int NumStretchesOnDisk() const {
        return static_cast<int>(entries_.size());
    }
    // The catalogue index of the entry with this stretch number; 0 when there is none.
    int indexOfNumber(int stretchNumber) const;

    void append(StretchEntry entry) {
        entries_.push_back(std::move(entry));
    }

private:
    std::vector<StretchEntry> entries_;
    StretchEntry empty_;
};

// Fills the settings fields of entry from a deciphered description field and sets its
// Description: trailer or final "Y", then the user's override of the pause length for
// stretch n (taken only from 1 to 600 seconds).
void ParseStretchInfo(int n, std::string_view descriptionField, StretchEntry& entry,
                      const PauseOverride& pauseOverride);

struct StretchHead;

// The catalogue entry of an exercise file's head. A play time outside 1 … kMaxPlaySeconds
// is taken as 0 (damaged), so the exercise is listed but never offered.
StretchEntry MakeStretchEntry(const StretchHead& head, const QString& exerciseFile, int stretchNumber,
                              const PauseOverride& pauseOverride);

// The entry of one exercise file, reading only its head; none when the file is shorter
// than the head.
std::optional<StretchEntry> ReadStretchEntry(const QString& exerciseFile, int stretchNumber,
                                             const PauseOverride& pauseOverride = {});

// Catalogues STRTCH01.dat … STRTCH99.dat of programFolder (names in any letter case),
// reading only each file's head. Files shorter than the head are skipped.
StretchCatalogue LoadStretchList(const QString& programFolder, const PauseOverride& pauseOverride = {});

}  // namespace movara::playback
