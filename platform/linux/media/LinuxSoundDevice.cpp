/*
 * Routes sound through a SoundOutput that it creates from the media module on the first call
 * needing one: hasOutput, play, playInformationSound or mediaLengthMs. stop and setVolume only act
 * on an output that already exists. Without the module's entry, output() stays null and each call
 * falls back: hasOutput answers false, the length is 0, and the information sound becomes a system
 * beep.
 */
#include "platform/linux/media/LinuxSoundDevice.h"

#include <QApplication>
#include <QStandardPaths>

namespace movara::platform {

namespace {

// The information sound of the freedesktop sound theme; empty when the theme is not installed.
QString InformationSoundFile() {
    // The names are tried in this order and the first existing file wins. Each lookup searches
    // every generic data directory for the theme's path.
    for (const char* name : {"dialog-information.oga", "dialog-information.ogg", "dialog-information.wav"}) {
        const QString found = QStandardPaths::locate(
            QStandardPaths::GenericDataLocation, QStringLiteral("sounds/freedesktop/stereo/") + QLatin1String(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

}  // namespace

SoundOutput* LinuxSoundDevice::output() {
    // Nothing is stored when the entry is missing, so every later call repeats this check against
    // the cached module.
    if (!output_) {
        const MediaModule& module = LoadMediaModule();
        if (module.createSoundOutput)
            output_.reset(module.createSoundOutput());
    }
    return output_.get();
}

bool LinuxSoundDevice::hasOutput() {
    SoundOutput* sound = output();
    return sound && sound->hasOutput();
}

void LinuxSoundDevice::play(const QString& file, bool loop) {
    if (SoundOutput* sound = output())
        sound->play(file, loop);
}

void LinuxSoundDevice::playInformationSound() {
    const QString file = InformationSoundFile();
    // Falls back to a beep both when the theme's sound is absent and when the machine has no audio
    // output. The hasOutput check also loads the module.
    if (file.isEmpty() || !hasOutput())
        beep();
    else
        play(file, false);
}

void LinuxSoundDevice::stop() {
    if (output_)
        output_->stop();
}

void LinuxSoundDevice::setVolume(double level) {
    if (output_)
        output_->setVolume(level);
}

void LinuxSoundDevice::beep() {
    QApplication::beep();
}

// Measuring a length loads the module and creates the output, even though nothing is played.
int32_t LinuxSoundDevice::mediaLengthMs(const QString& file) {
    SoundOutput* sound = output();
    return sound ? sound->mediaLengthMs(file) : 0;
}

std::unique_ptr<SoundDevice> CreateSoundDevice() {
    return std::make_unique<LinuxSoundDevice>();
}

}  // namespace movara::platform
