/*
 * Keeps a pause length per stretch number in an array indexed by that number, filled from the
 * catalogue's offered entries; entries that are never filled stay 0. set and resetToDefaults
 * change only this array. store copies the values, clamped, into the catalogue entries and the
 * settings file. A stretch is offered when it plays for some time and its number lies within 1 …
 * kHighestStretchNumber.
 */
#include "movara/selection/StretchPauses.h"

#include <algorithm>

#include "common/TextHelpers.h"
#include "movara/playback/StretchCatalogue.h"
#include "movara/playback/StretchDescription.h"
#include "movara/playback/StretchFile.h"
#include "platform/ProfileFile.h"

namespace movara::selection {

namespace {

bool offered(const playback::StretchEntry& entry) {
    // The number range also keeps the seconds_ index of every offered entry within 1 …
    // kHighestStretchNumber.
    return entry.PlaySeconds > 0 && entry.StretchNumber >= 1 && entry.StretchNumber <= playback::kHighestStretchNumber;
}

}  // namespace

bool CanPause(const playback::StretchEntry& entry) {
    return entry.PausePoint1 >= 1 || entry.PausePoint2 >= 1;
}

StretchPauses::StretchPauses(const playback::StretchCatalogue& catalogue) {
    for (int k = 1; k <= catalogue.NumStretchesOnDisk(); ++k)
        if (const playback::StretchEntry& entry = catalogue.entry(k); offered(entry))
            seconds_[entry.StretchNumber] = entry.PauseSeconds;
}

int StretchPauses::seconds(int stretchNumber) const {
    // A number outside the range gives 0 without reading the array.
    return stretchNumber >= 1 && stretchNumber <= playback::kHighestStretchNumber
               ? seconds_[static_cast<size_t>(stretchNumber)]
               : 0;
}

void StretchPauses::set(int stretchNumber, int seconds) {
    if (stretchNumber >= 1 && stretchNumber <= playback::kHighestStretchNumber)
        seconds_[static_cast<size_t>(stretchNumber)] = seconds;
}

void StretchPauses::resetToDefaults(const playback::StretchCatalogue& catalogue) {
    for (int k = 1; k <= catalogue.NumStretchesOnDisk(); ++k)
        if (const playback::StretchEntry& entry = catalogue.entry(k); offered(entry))
            seconds_[entry.StretchNumber] = entry.DefaultPauseSeconds;
}

void StretchPauses::store(playback::StretchCatalogue& catalogue, platform::ProfileFile& settingsFile) const {
    for (int k = 1; k <= catalogue.NumStretchesOnDisk(); ++k) {
        playback::StretchEntry& entry = catalogue.entry(k);
        // A stretch that cannot pause is left unchanged in both the catalogue and the file.
        if (!offered(entry) || !CanPause(entry))
            continue;
        // Typed values are clamped only here. For example, 0, or an empty box read as 0, becomes
        // 1, and anything above kMaxPauseSeconds becomes kMaxPauseSeconds.
        const int seconds = std::clamp(seconds_[entry.StretchNumber], 1, playback::kMaxPauseSeconds);
        entry.PauseSeconds = static_cast<uint16_t>(seconds);
        // The key is built by NumberedName from the prefix and the stretch number.
        settingsFile.writeString(QStringLiteral("PauseAni"), NumberedName(u"Vuzuzev", entry.StretchNumber),
                                 QString::number(seconds));
    }
}

}  // namespace movara::selection
