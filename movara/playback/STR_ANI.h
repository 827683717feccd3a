#pragma once
// The stretch player: steps through the user's stretch order, shows one exercise at a
// time in the main window (animation, title, description, spoken instruction) and asks
// the user to stand up or sit down between exercises done in different postures.
#include "movara/settings/Settings.h"
#include "movara/sound/STR_SOUND.h"
#include "platform/AnimationDevice.h"
#include "platform/Clock.h"
#include "playback/StretchCatalogue.h"
#include "playback/StretchView.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class QEventLoop;

namespace movara {
class LangTable;
}

namespace movara::playback {

class StretchPlayer {
public:
    struct Parts {
        StretchView& view;
        const StretchCatalogue& catalogue;
        Settings& settings;
        std::function<void()> saveSettings;
        const LangTable& lang;
        sound::SoundPlayer& sound;
        platform::AnimationDevice& animation;
        const platform::Clock& clock;
    };
    explicit StretchPlayer(Parts parts);
    // Deletes the last temporary animation file.
    ~StretchPlayer();
    StretchPlayer(const StretchPlayer&) = delete;
    StretchPlayer& operator=(const StretchPlayer&) = delete;

    // The next (step +1) or previous (step -1) playable stretch of the order: its catalogue
    // index goes to index and its animation is extracted to a new temporary file, whose
    // path is returned. Empty when there is nothing to play, and when a step forward only
    // ends the stand/sit notice (index is then left as it was).
    QString NextStretch(int step, int& index);
    // Shows the exercise at catalogue index with the animation NextStretch gave for it.
    void ShowStretch(int index, const QString& animationFile);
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

    int CurrentStretch() const { return currentStretch_; }
    double StretchStart() const { return stretchStart_; }
    bool CurrentPosture() const { return currentPosture_; }
    bool PostureWait() const { return postureWait_; }
    const QString& ExtractedFile() const { return extractedFile_; }

private:
    void ShowPostureChange(bool standing);
    bool playable(int index) const;
    void discardUnshown(const QString& animationFile);
    void endPostureWait();

    Parts parts_;
    int currentStretch_ = 0;
    double stretchStart_ = 0;
    bool currentPosture_ = false;
    bool postureWait_ = false;
    QString animationFile_;
    bool animationClosed_ = true;
    QString voiceFile_;
    QString extractedFile_;
    QString lastExtracted_;  // the newest file NextStretch made, until ShowStretch takes it
    QPointer<QEventLoop> postureLoop_;
};

}  // namespace movara::playback
