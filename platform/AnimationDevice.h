#pragma once
#include <QString>
#include <cstdint>
#include <memory>

class QWidget;

namespace movara::platform {

// Plays one exercise animation inside a widget of the caller's window. Commands to a
// device with nothing open (never opened, closed, or a file it could not decode) do
// nothing, so a broken animation leaves the picture empty and the session runs on.
class AnimationDevice {
public:
    virtual ~AnimationDevice() = default;

    // Closes what was open, then opens the file to be painted into target, standing
    // still on frame 0. False when the file cannot be decoded.
    virtual bool open(const QString& file, QWidget* target) = 0;
    // Plays on from the frame on screen at the file's frame rate, starting over at the end.
    virtual void play() = 0;
    // Holds the frame on screen.
    virtual void pause() = 0;
    virtual void stop() = 0;
    // Releases the file and empties the picture.
    virtual void close() = 0;
    // The frame on screen, counted from 0; 0 when nothing is open.
    virtual int32_t frame() const = 0;
};

// The platform's device. It loads its decoder only when the first animation opens.
std::unique_ptr<AnimationDevice> CreateAnimationDevice();

}  // namespace movara::platform
