#pragma once
#include "platform/AnimationDevice.h"

#include <QStringList>

namespace movara::platform {

// Records every command; the test decides whether files open and which frame is on screen.
class FakeAnimationDevice final : public AnimationDevice {
public:
    bool open(const QString& file, QWidget* target) override {
        commands << QStringLiteral("open %1").arg(file);
        isOpen = opens && target;
        currentFrame = 0;
        return isOpen;
    }
    void play() override {
        commands << QStringLiteral("play");
    }
    void pause() override {
        commands << QStringLiteral("pause");
    }
    void stop() override {
        commands << QStringLiteral("stop");
    }
    void close() override {
        commands << QStringLiteral("close");
        isOpen = false;
    }
    int32_t frame() const override {
        return isOpen ? currentFrame : 0;
    }

    bool opens = true;  // whether files open
    bool isOpen = false;
    int32_t currentFrame = 0;
    QStringList commands;
};

}  // namespace movara::platform
