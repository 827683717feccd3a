#pragma once
// Rules that the settings file import and the registry load share: content folders,
// the sound list, the message-image count and the rebuilt default orders.
#include "movara/settings/Settings.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <span>

namespace movara {

// The stored folder, or when that is blank the program folder's defaultName subfolder,
// which is then created (a failure, such as an existing folder, is ignored).
QString ContentFolder(const QString& stored, const QString& programDirectory, const QString& defaultName);

// The sound list from numbered entries 1 … 64: name(n) blank ends the list, a file that
// does not exist is passed over (its loop flag is not read).
void ReadSoundList(Settings& settings, const std::function<QString(int)>& name, const std::function<bool(int)>& loop);
// The sound list from the "*.wav" files of SoundDirectory, each looped, at most 64.
void ScanSoundFolder(Settings& settings);

// The message images of the program and bird-song folders.
int16_t CountMessageImages(const Settings& settings, const QString& programDirectory);

// The installed stretches in catalogue order, by their stretch numbers.
void RebuildStretchOrder(Settings& settings, std::span<const uint16_t> installedStretchNumbers);
// Message images 1 … NumSplashImagesOnDisk (at most 128).
void RebuildSplashOrder(Settings& settings);

// Reads a numbered list (entry(1), entry(2), …) until the first 0, at most list.size().
template <size_t N>
int16_t ReadNumberList(std::array<int16_t, N>& list, const std::function<int16_t(int)>& entry) {
    list.fill(0);
    int16_t count = 0;
    for (; count < static_cast<int16_t>(N); ++count) {
        const int16_t value = entry(count + 1);
        if (value == 0)
            break;
        list[count] = value;
    }
    return count;
}

// A stored number in the 16 bits of its setting: out-of-range values are held at the
// nearest end rather than wrapped.
int16_t ToSetting(int64_t value);

}  // namespace movara
