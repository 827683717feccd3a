/*
 * Finds and loads the shared media module once per run. It tries the path named by the environment
 * variable, or else two paths relative to the program's directory, and keeps the first candidate
 * that loads and exports both entry points. The result is cached, so every caller gets the same
 * entries, null ones included.
 */
#include "platform/linux/media/MediaModule.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace movara::platform {

namespace {

QStringList moduleCandidates() {
    const QString named = qEnvironmentVariable("MOVARA_MEDIA_MODULE");
    // A set variable is the only candidate, so the built-in paths are not tried as a fallback.
    if (!named.isEmpty())
        return {named};
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir + QStringLiteral("/libmovara_media.so"),
            programDir + QStringLiteral("/../lib/movara/libmovara_media.so")};
}

MediaModule loadOnce() {
    for (const QString& candidate : moduleCandidates()) {
        // Never unloaded: Qt Multimedia and FFmpeg keep global state until the program ends.
        QLibrary library(candidate);
        if (!library.load())
            continue;
        MediaModule module{reinterpret_cast<CreateAnimationDeviceEntry>(library.resolve(kCreateAnimationDeviceName)),
                           reinterpret_cast<CreateSoundOutputEntry>(library.resolve(kCreateSoundOutputName))};
        // A library that loads but misses either entry is passed over for the next candidate. The
        // warning follows only when no candidate qualifies.
        if (module.createAnimationDevice && module.createSoundOutput)
            return module;
    }
    qWarning("Movara: the media module could not be loaded; animations and sounds are off");
    return {};
}

}  // namespace

const MediaModule& LoadMediaModule() {
    // A function-local static is initialised once even with concurrent first callers, so the
    // module is looked up a single time.
    static const MediaModule module = loadOnce();
    return module;
}

}  // namespace movara::platform
