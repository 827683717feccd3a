/*
 * Writes the dialogs' choices into the fixed arrays of Settings: the numbers are cut to the
 * array's length, the remaining slots are cleared, and the count is stored beside them. Each
 * function then holds its saved current position within 0 … count, so a shorter list cannot leave
 * the position past its end.
 */
#include "movara/selection/StoreChoices.h"

#include <algorithm>

#include "movara/playback/StretchCatalogue.h"
#include "movara/settings/Settings.h"
#include "movara/settings/SettingsRules.h"

namespace movara::selection {

namespace {

template <size_t N>
int16_t storeNumbers(std::array<int16_t, N>& list, const std::vector<int>& numbers) {
    // Clearing the whole array first ensures that a list shorter than the last one leaves none of
    // the old numbers behind.
    list.fill(0);
    // Only the first N numbers fit; when more are given, the returned count is N.
    const size_t count = std::min(numbers.size(), N);
    for (size_t i = 0; i < count; ++i)
        list[i] = ToSetting(numbers[i]);
    return static_cast<int16_t>(count);
}

// A position beyond the list's end would point at nothing.
void keepWithin(int16_t& position, int count) {
    // A position may equal the count. For example, 7 with a count of 5 becomes 5, and -2 becomes
    // 0.
    position = static_cast<int16_t>(std::clamp<int>(position, 0, count));
}

}  // namespace

void StoreStretchOrder(Settings& settings, const playback::StretchCatalogue& catalogue,
                       const std::vector<int>& stretchNumbers) {
    std::vector<int> order = stretchNumbers;
    // Catalogue entries are numbered from 1 to NumStretchesOnDisk, so the fallback keeps catalogue
    // order.
    if (order.empty())
        for (int k = 1; k <= catalogue.NumStretchesOnDisk(); ++k)
            order.push_back(catalogue.entry(k).StretchNumber);
    // The count is stored first, because keepWithin reads it.
    settings.SequenceCount = storeNumbers(settings.Sequence, order);
    keepWithin(settings.CurrentSeq, settings.SequenceCount);
}

void StoreImageOrder(Settings& settings, const std::vector<int>& imageNumbers, int filter, int imageCount) {
    settings.SplashSequenceCount = storeNumbers(settings.SplashSequence, imageNumbers);
    settings.ShowMessagesFilter = static_cast<int16_t>(filter);
    settings.NumSplashImagesOnDisk = ToSetting(imageCount);
    keepWithin(settings.CurrentImageSeq, settings.SplashSequenceCount);
}

void StoreSoundList(Settings& settings, const std::vector<QString>& soundFiles) {
    // Every slot is cleared to an empty, unlooped entry; then the first kMaxSoundFiles files are
    // written as looped.
    settings.SoundFiles.fill(SoundFile{.Name = {}, .Loop = false});
    const size_t count = std::min<size_t>(soundFiles.size(), kMaxSoundFiles);
    for (size_t i = 0; i < count; ++i)
        settings.SoundFiles[i] = SoundFile{.Name = soundFiles[i], .Loop = true};
    keepWithin(settings.CurrentSound, static_cast<int>(count));
}

}  // namespace movara::selection
