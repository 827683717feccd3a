#pragma once
// The stretch player: steps through the user's stretch order, shows one exercise at a
// time in the main window (animation, title, description, spoken instruction) and asks
// the user to stand up or sit down between exercises done in different postures.
#include <QString>
#include <cstdint>
#include <functional>

#include "movara/playback/StretchCatalogue.h"
#include "movara/playback/StretchView.h"
#include "movara/settings/Settings.h"
#include "movara/sound/STR_SOUND.h"
#include "platform/AnimationDevice.h"
#include "platform/Clock.h"

namespace movara {
class LangTable;
}

namespace movara::playback {

class StretchPlayer {
public:
    // What the player works with; all of it outlives the player.
    struct Services {
        StretchView& view;
        const StretchCatalogue& catalogue;
        Settings& settings;
        std::function<void()> saveSettings;
        const LangTable& lang;
        sound::SoundPlayer& sound;
        platform::AnimationDevice& animation;
        const platform::Clock& clock;
    };
    explicit StretchPlayer(Services services);
    // Deletes the last temporary animation file.
    ~StretchPlayer();
    StretchPlayer(const StretchPlayer&) = delete;
    StretchPlayer& operator=(const StretchPlayer&) = delete;

    // The next (step +1) or previous (step -1) playable stretch of the order: its catalogue
    // index goes to index and its animation is extracted to a new temporary file, whose
    // path is returned. Empty when there is nothing to play, and when the step only ends
    // the stand/sit notice (index is then left as it was).
    QString NextStretch(int step, int& index);
    // Shows the exercise at catalogue index with the animation NextStretch gave for it.
    // When the user must first stand up or sit down, only the notice shows; the exercise
    // follows when StepPostureWait ends the notice.
    void ShowStretch(int index, const QString& animationFile);
    // The session step's part of the stand/sit notice, for every tick of the session timer.
    // While the notice shows, it ends it once StandingSeconds have passed (then shows the
    // exercise it announced) or the session has ended. True when the notice was showing:
    // the tick has nothing else to do.
    bool StepPostureWait();
    void ShowNoStretches();
    void ResetPlayer();
    void ResetPosture();

    void OpenAnimation(const QString& file);
    void CloseAnimation();
    void StopAnimation();
    void ResumeAnimation();
    void HoldAnimation();
    void ReleaseAnimation();
    int32_t AnimationFrame() const;

    int CurrentStretch() const {
        return currentStretch_;
    }
    double StretchStart() const {
        return stretchStart_;
    }
    // The session counts the current stretch's play time afresh from here (after a pause).
    void SetStretchStart(double secondsSinceMidnight) {
        stretchStart_ = secondsSinceMidnight;
    }
    bool CurrentPosture() const {
        return currentPosture_;
    }
    bool PostureWait() const {
        return postureWait_;
    }
    const QString& ExtractedFile() const {
        return extractedFile_;
    }

private:
    bool ShowPostureChange(bool standing);
    void presentStretch(const QString& animationFile);
    bool playable(int index) const;
    void discardUnshown(const QString& animationFile);
    // Ends the stand/sit notice; shows the exercise it announced, or drops it.
    enum class Announced { Show, Drop };
    void endPostureWait(Announced announced);

    Services services_;
    int currentStretch_ = 0;
    double stretchStart_ = 0;
    bool currentPosture_ = false;
    bool postureWait_ = false;
    double postureDeadline_ = 0;  // monotonic seconds at which the notice ends
    QString announcedFile_;       // the animation of the exercise the notice announces
    QString animationFile_;
    bool animationClosed_ = true;
    QString voiceFile_;
    QString extractedFile_;
    QString lastExtracted_;  // the newest file NextStretch made, until ShowStretch takes it
};

}  // namespace movara::playback
