/*
 * Plays sounds through one Qt Multimedia player and its audio output, both made on the first play
 * and reused afterwards. Each play stops what is playing, restores full volume, sets looping and
 * starts the new source. Media length comes from FFmpeg and never touches the player.
 */
#include "platform/linux/media/QtSoundOutput.h"

#include "platform/linux/media/FfmpegMediaLength.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace movara::platform {

QtSoundOutput::QtSoundOutput() = default;

QtSoundOutput::~QtSoundOutput() {
    // Stopping clears the source before the player is destroyed, so the file is released first.
    stop();
}

bool QtSoundOutput::hasOutput() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

void QtSoundOutput::play(const QString& file, bool loop) {
    if (!player_) {
        player_ = std::make_unique<QMediaPlayer>();
        output_ = std::make_unique<QAudioOutput>();
        player_->setAudioOutput(output_.get());
    }
    player_->stop();
    // Resetting to full volume keeps a level lowered by setVolume for an earlier sound from
    // carrying over to this one.
    output_->setVolume(1.0f);
    player_->setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    player_->setSource(QUrl::fromLocalFile(file));
    player_->play();
}

void QtSoundOutput::stop() {
    if (!player_)
        return;
    player_->stop();
    // Lets go of the file, so that it can be replaced or deleted.
    player_->setSource(QUrl());
}

void QtSoundOutput::setVolume(double level) {
    // Before the first play there is no output, so the level is dropped; the next play sets 1.0
    // anyway.
    if (output_)
        output_->setVolume(static_cast<float>(level));
}

int32_t QtSoundOutput::mediaLengthMs(const QString& file) {
    return ReadMediaLengthMs(file);
}

}  // namespace movara::platform
