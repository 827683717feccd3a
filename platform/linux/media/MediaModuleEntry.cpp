// The entry points that the program looks up after loading the module.
#include "platform/linux/media/FfmpegAnimationDevice.h"
#include "platform/linux/media/MediaModule.h"
#include "platform/linux/media/QtSoundOutput.h"

extern "C" {

__attribute__((visibility("default"))) movara::platform::AnimationDevice* movara_create_animation_device() {
    // A broken animation must leave the picture empty without filling the terminal.
    av_log_set_level(AV_LOG_FATAL);
    return new movara::platform::FfmpegAnimationDevice();
}

__attribute__((visibility("default"))) movara::platform::SoundOutput* movara_create_sound_output() {
    av_log_set_level(AV_LOG_FATAL);
    return new movara::platform::QtSoundOutput();
}
}
