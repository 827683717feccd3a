/*
 * Steps that both loads share: settling content folders, filling the sound list from numbered
 * entries or a folder scan, counting message images, rebuilding the default orders and clamping
 * numbers to 16 bits. Each function that fills a list clears it first, so places past the new
 * count hold 0 or blank.
 */
#include "movara/settings/SettingsRules.h"

#include <QDir>
#include <algorithm>
#include <limits>

#include "common/UtilityLibrary.h"
#include "movara/settings/STR_MISC.h"

namespace movara {

QString ContentFolder(const QString& stored, const QString& programDirectory, const QString& defaultName) {
    // Blankness is tested on the cleaned text, but the stored text is returned as it was.
    if (!CleanString(stored).isEmpty())
        return stored;
    const QString folder = programDirectory + QLatin1Char('/') + defaultName;
    QDir().mkdir(folder);
    return folder;
}

void ReadSoundList(Settings& settings, const std::function<QString(int)>& name, const std::function<bool(int)>& loop) {
    settings.SoundFiles.fill(SoundFile{});
    int count = 0;
    for (int n = 1; n <= kMaxSoundFiles; ++n) {
        const QString file = name(n).left(kPathLength);
        if (CleanString(file).isEmpty())
            break;
        if (!Exist(file))
            continue;
        // Entries close up: if entry 1's file is gone and entry 2's is present, entry 2 lands in
        // place 0.
        settings.SoundFiles[count++] = SoundFile{file, loop(n)};
    }
}

void ScanSoundFolder(Settings& settings) {
    settings.SoundFiles.fill(SoundFile{});
    const QString folder = CleanString(settings.SoundDirectory);
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name);
    // Names come sorted, and any past 64 are dropped.
    const int count = std::min<int>(static_cast<int>(names.size()), kMaxSoundFiles);
    for (int i = 0; i < count; ++i)
        settings.SoundFiles[i] = SoundFile{(folder + QLatin1Char('/') + names[i]).left(kPathLength), true};
}

int16_t CountMessageImages(const Settings& settings, const QString& programDirectory) {
    return ToSetting(ListMessageImages(programDirectory, settings.BirdSongsDirectory).size());
}

void RebuildStretchOrder(Settings& settings, std::span<const uint16_t> installedStretchNumbers) {
    settings.Sequence.fill(0);
    const size_t count = std::min<size_t>(installedStretchNumbers.size(), kMaxSequence);
    // Numbers above 32767 are held at 32767 by ToSetting.
    for (size_t i = 0; i < count; ++i)
        settings.Sequence[i] = ToSetting(installedStretchNumbers[i]);
    settings.SequenceCount = static_cast<int16_t>(count);
}

void RebuildSplashOrder(Settings& settings) {
    settings.SplashSequence.fill(0);
    // A negative stored count gives an empty order.
    const int count = std::clamp<int>(settings.NumSplashImagesOnDisk, 0, kMaxSplashSequence);
    for (int i = 0; i < count; ++i)
        settings.SplashSequence[i] = static_cast<int16_t>(i + 1);
    settings.SplashSequenceCount = static_cast<int16_t>(count);
}

int16_t ToSetting(int64_t value) {
    // For example, -40000 becomes -32768 and 40000 becomes 32767.
    return static_cast<int16_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

}  // namespace movara
