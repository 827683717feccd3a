/*
 * Picks which message picture comes next from the user's saved order, and describes how to show
 * it. The order in Settings holds image numbers into the list ListMessageImages builds from the
 * program folder and the bird-song folder, and CurrentImageSeq is the position reached in it.
 * NextMessageImage and ChooseImageAfterSession move that position and store it through the
 * saveSettings callback. CurrentImageName and Describe turn it back into a name, then into a
 * picture path, song file and display time. JPEG names live in the bird-song folder, all others in
 * the program folder.
 */
#include "movara/playback/MessageImageChoice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/UtilityLibrary.h"
#include "movara/playback/BusyPointer.h"
#include "movara/settings/STR_MISC.h"
#include "movara/settings/Settings.h"

namespace movara::playback {

namespace {

constexpr int kMissingSongSeconds = 5;

}  // namespace

int BirdSongDisplaySeconds(int32_t songLengthMs) {
    if (songLengthMs <= 0)
        return kMissingSongSeconds;
    // A 3400 ms song gives lround(4.4) = 4 seconds; 3500 ms gives lround(4.5) = 5, since halves
    // round away from zero.
    return static_cast<int>(std::lround(songLengthMs / 1000.0 + 1.0));
}

MessageImageChoice::MessageImageChoice(Settings& settings, QString programDirectory, std::function<void()> saveSettings)
    : settings_(settings), programDirectory_(std::move(programDirectory)), saveSettings_(std::move(saveSettings)) {}

QStringList MessageImageChoice::images() const {
    return ListMessageImages(programDirectory_, settings_.BirdSongsDirectory);
}

int MessageImageChoice::orderCount() const {
    // Clamped, so that a damaged count cannot make imageAt index past the end of SplashSequence.
    return std::clamp<int>(settings_.SplashSequenceCount, 0, kMaxSplashSequence);
}

QString MessageImageChoice::imageAt(const QStringList& images, int position) const {
    if (position < 1 || position > orderCount())
        return {};
    const int number = settings_.SplashSequence[static_cast<size_t>(position - 1)];
    return number >= 1 && number <= images.size() ? images[number - 1] : QString();
}

QString MessageImageChoice::pathOf(const QString& name) const {
    const QString& folder = IsJpeg(name) ? settings_.BirdSongsDirectory : programDirectory_;
    return folder + QLatin1Char('/') + name;
}

void MessageImageChoice::NextMessageImage() {
    const BusyPointer busy;
    const QStringList found = images();
    const int count = orderCount();
    const int start = settings_.CurrentImageSeq;
    int pos = start;
    // One round of the order at most, also when a damaged CurrentImageSeq lies outside it.
    for (int tried = 0; tried < count; ++tried) {
        // With count 3, position 3 wraps to 1; a negative position also restarts at 1.
        pos = pos + 1 > count || pos < 0 ? 1 : pos + 1;
        const QString name = imageAt(found, pos);
        if (!name.isEmpty() && Exist(pathOf(name))) {
            settings_.CurrentImageSeq = static_cast<int16_t>(pos);
            saveSettings_();
            return;
        }
    }
}

void MessageImageChoice::ChooseImageAfterSession() {
    const qsizetype found = images().size();
    // A saved position from 1 to the number of images found moves on. Anything else, including any
    // position when no images are found, restarts at 1 without checking the disk.
    if (settings_.CurrentImageSeq >= 1 && settings_.CurrentImageSeq <= found) {
        NextMessageImage();
        return;
    }
    settings_.CurrentImageSeq = 1;
    saveSettings_();
}

QString MessageImageChoice::CurrentImageName() const {
    return imageAt(images(), settings_.CurrentImageSeq);
}

MessageImage MessageImageChoice::Describe(const QString& name) const {
    MessageImage image{.picturePath = pathOf(name), .songFile = {}, .displaySeconds = settings_.MessageSeconds[0]};
    if (IsJpeg(name)) {
        // The picture's time is its song's, which the window measures when given the song.
        image.songFile = SoundFileFor(settings_.BirdSongsDirectory + QLatin1Char('/') + name);
        return image;
    }
    // indexOf gives -1 for an unknown name, so number becomes 0 and the time from
    // MessageSeconds[0] stays.
    const auto number = images().indexOf(name) + 1;
    if (name.contains(QLatin1Char('.')) && number >= 1 && number < kMessageSecondsCount &&
        settings_.MessageSeconds[static_cast<size_t>(number)] > 0)
        image.displaySeconds = settings_.MessageSeconds[static_cast<size_t>(number)];
    return image;
}

}  // namespace movara::playback
