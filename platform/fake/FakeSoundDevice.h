#pragma once
#include "platform/SoundDevice.h"

#include <QHash>
#include <QStringList>

namespace movara::platform {

// Records what would have sounded ("play <file>", "loop <file>", "information", "stop",
// "volume <level>", "beep"); the test decides whether an output device exists and what
// length each file has.
class FakeSoundDevice final : public SoundDevice {
public:
    bool hasOutput() override {
        return outputPresent;
    }
    void play(const QString& file, bool loop) override {
        calls << (loop ? QStringLiteral("loop ") : QStringLiteral("play ")) + file;
    }
    void playInformationSound() override {
        calls << QStringLiteral("information");
    }
    void stop() override {
        calls << QStringLiteral("stop");
    }
    void setVolume(double level) override {
        calls << QStringLiteral("volume %1").arg(level);
    }
    void beep() override {
        calls << QStringLiteral("beep");
    }
    int32_t mediaLengthMs(const QString& file) override {
        return lengths.value(file, 0);
    }

    bool outputPresent = true;
    QHash<QString, int32_t> lengths;
    QStringList calls;
};

}  // namespace movara::platform
