#include "movara/sound/STR_SOUND.h"

#include <QThread>
#include <algorithm>
#include <cmath>

#include "common/ContentFiles.h"
#include "common/UtilityLibrary.h"

namespace movara::sound {

namespace {

constexpr double kFadeStepSeconds = 0.15;
// Wave sounds fall by a tenth per step to silence; media sounds take one more step at silence.
constexpr int kWaveFadeSteps = 10;
constexpr int kMediaFadeSteps = 11;

}  // namespace

SoundPlayer::SoundPlayer(platform::SoundDevice& device, const platform::Clock& clock, Settings& settings,
                         SaveSettings saveSettings, Sleep sleep)
    : device_(device),
      clock_(clock),
      settings_(settings),
      saveSettings_(std::move(saveSettings)),
      sleep_(sleep ? std::move(sleep) : Sleep([](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); })) {}

void SoundPlayer::PlaySoundFile(const QString& rawName, bool loop) {
    const QString name = rawName.trimmed();
    if (!device_.hasOutput())
        return;
    deviceUsed_ = true;
    if (name.isEmpty()) {
        if (soundPlaying_)
            StopSound();
        return;
    }
    const QString extension = name.right(4).toLower();
    // A sound file must exist before anything is played or stopped; other names may be aliases.
    if (IsSoundFileName(name) && !Exist(name))
        return;
    if (name.compare(QLatin1String("Asterisk"), Qt::CaseInsensitive) == 0) {
        if (!mediaName_.isEmpty())
            StopSound();
        device_.playInformationSound();
    } else if (extension == QLatin1String(".wav")) {
        if (!mediaName_.isEmpty())
            StopSound();
        device_.play(name, loop);
    } else {
        StopSound();
        mediaName_ = QLatin1Char('"') + name + QLatin1Char('"');
        // Compressed files loop too when asked, as the background list's Loop setting expects.
        device_.play(name, loop);
    }
    soundPlaying_ = true;
}

void SoundPlayer::StopSound() {
    // Before the first sound there is nothing to stop, and asking for the output device
    // would load the media libraries for nothing.
    if (!deviceUsed_ || !device_.hasOutput())
        return;
    soundPlaying_ = false;
    mediaName_.clear();
    device_.stop();
}

bool SoundPlayer::entryPlayable(int index) const {
    const QString name = settings_.SoundFiles[index - 1].Name.trimmed();
    return Exist(name);
}

int SoundPlayer::nextSoundIndex() const {
    const auto& files = settings_.SoundFiles;
    if (files[0].Name.trimmed().isEmpty())
        return 0;
    const auto following = [&files](int index) {
        const int next = index + 1;
        return next < 1 || next > kMaxSoundFiles || files[next - 1].Name.trimmed().isEmpty() ? 1 : next;
    };
    // With no current sound the search begins at entry 1 itself, otherwise after the current one.
    const int current = settings_.CurrentSound;
    const int start = current == 0 ? 1 : current;
    int index = current == 0 ? 1 : following(current);
    // One round at most: a CurrentSound past the end of the list would never be come back to.
    for (int step = 0; step < kMaxSoundFiles; ++step, index = following(index)) {
        if (index == start && (current != 0 || step > 0))
            return 0;
        if (entryPlayable(index))
            return index;
    }
    return 0;
}

void SoundPlayer::StartBackgroundSound() {
    const int next = nextSoundIndex();
    if (next == settings_.CurrentSound)
        return;
    if (next > 0) {
        settings_.CurrentSound = static_cast<int16_t>(next);
        saveSettings_();
    }
    PlayCurrentSound();
}

void SoundPlayer::PlayCurrentSound() {
    if (settings_.CurrentSound <= 0 || settings_.CurrentSound > kMaxSoundFiles)
        settings_.CurrentSound = 1;
    const SoundFile& entry = settings_.SoundFiles[settings_.CurrentSound - 1];
    if (entryPlayable(settings_.CurrentSound))
        PlaySoundFile(entry.Name.trimmed(), entry.Loop);
}

void SoundPlayer::FadeOutSound() {
    if (!device_.hasOutput() || !soundPlaying_)
        return;
    const int steps = mediaName_.isEmpty() ? kWaveFadeSteps : kMediaFadeSteps;
    for (int step = 1; step <= steps; ++step) {
        device_.setVolume(static_cast<double>(std::max(kWaveFadeSteps - step, 0)) / kWaveFadeSteps);
        waitSeconds(kFadeStepSeconds);
    }
    // The volume is the player's own; the next sound starts at full volume again.
    StopSound();
}

void SoundPlayer::waitSeconds(double seconds) {
    // Monotonic: midnight and a clock set by hand neither stretch nor cut a step.
    const double start = clock_.monotonicSeconds();
    for (;;) {
        const long left = std::lround((seconds - (clock_.monotonicSeconds() - start)) * 1000);
        if (left <= 0)
            return;
        sleep_(static_cast<int>(left));
    }
}

int32_t SoundPlayer::MediaLengthMs(const QString& name) {
    return device_.mediaLengthMs(name.trimmed());
}

bool SoundPlayer::WaveOutputPresent() {
    return device_.hasOutput();
}

void SoundPlayer::SystemBeep() {
    device_.beep();
}

}  // namespace movara::sound
