/*
 * Plays one exercise by number, outside the user's settings. It loads the catalogue, finds the
 * entry, and loads the language. It then builds in-memory settings whose sequence holds only that
 * number with voice on. The sound player and the stretch player get a save callback that does
 * nothing, so nothing is written. The window plays the entry, and the event loop runs only while
 * the window stays visible.
 */
#include "movara/shell/StretchDemo.h"

#include <QApplication>
#include <cstdio>

#include "common/LanguageChoice.h"
#include "common/STR_LANG.h"
#include "common/ui/ApplyLanguage.h"
#include "movara/playback/STR_ANI.h"
#include "movara/playback/StretchCatalogue.h"
#include "movara/settings/Settings.h"
#include "movara/shell/StretchDemoWindow.h"
#include "movara/sound/STR_SOUND.h"
#include "platform/AnimationDevice.h"
#include "platform/Clock.h"
#include "platform/SoundDevice.h"
#include "platform/SystemPaths.h"

namespace movara::shell {

int RunStretchDemo(int argc, char** argv, int stretchNumber) {
    QApplication app(argc, argv);
    const QString programDir = platform::ProgramDirectory();
    const playback::StretchCatalogue catalogue = playback::LoadStretchList(programDir);
    const int index = catalogue.indexOfNumber(stretchNumber);
    // indexOfNumber gives 0 for an unknown number, because catalogue entries are numbered from 1.
    if (index == 0) {
        std::fprintf(stderr, "movara: no exercise %d in %s\n", stretchNumber, qPrintable(programDir));
        return 2;
    }
    LangTable lang;
    LoadPreferredLanguage(lang, programDir, QString::fromLatin1(kReminderLanguageFile));

    // Settings of a session that plays only this exercise, spoken; nothing is stored.
    Settings settings;
    // Sequence of one: position 1 holds the requested number, so stepping has only this exercise
    // to offer.
    settings.Sequence[0] = static_cast<int16_t>(stretchNumber);
    settings.SequenceCount = 1;
    settings.CurrentSeq = 1;
    settings.VoiceInstruction = true;
    const auto keepNothing = [] {
    };

    const auto clock = platform::CreateSystemClock();
    const auto soundDevice = platform::CreateSoundDevice();
    const auto animationDevice = platform::CreateAnimationDevice();
    sound::SoundPlayer sound(*soundDevice, *clock, settings, keepNothing);
    StretchDemoWindow window(*clock);
    ApplyLanguage(lang, window);
    playback::StretchPlayer player({window, catalogue, settings, keepNothing, lang, sound, *animationDevice, *clock});
    window.play(player, catalogue.entry(index));
    // A window that already closed during play leaves no loop to run, and the status is 0.
    const int status = window.isVisible() ? app.exec() : 0;
    sound.StopSound();
    return status;
}

}  // namespace movara::shell
