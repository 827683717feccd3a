// The main window's session: starting and ending it, the session timer that steps through
// the stretches, the step buttons and the start timer.
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

#include "movara/playback/MessageImageChoice.h"
#include "movara/playback/STR_ANI.h"
#include "movara/playback/frmDone.h"
#include "movara/playback/frmName.h"
#include "movara/settings/Settings.h"
#include "movara/shell/FollowSessionStep.h"
#include "movara/shell/StretchPane.h"
#include "movara/shell/frmMainMenu.h"
#include "movara/sound/STR_SOUND.h"

namespace movara::shell {

namespace {

// Clears a handler's guard flag on every way out.
class GuardFlag {
public:
    // Sets the flag on construction and clears it in the destructor, so every early return from
    // tmrNext_Timer or tmrStartSession_Timer releases it; callers test the flag before building a
    // guard, and copying is deleted so exactly one object clears it.
    explicit GuardFlag(bool& flag) : flag_(flag) {
        flag_ = true;
    }
    ~GuardFlag() {
        flag_ = false;
    }
    GuardFlag(const GuardFlag&) = delete;
    GuardFlag& operator=(const GuardFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace

// Only flips the flag; starting the timers and the player is left to the callers.
void frmMainMenu::StartSession() {
    inSession_ = true;
}

void frmMainMenu::EndSession() {
    inSession_ = false;
}

void frmMainMenu::ClearHold() {
    sessionStep_.ClearHold();
}

// With an empty order there is nothing playing to stop.
void frmMainMenu::PauseSession() {
    if (services_.settings.SequenceCount == 0)
        return;
    player_->StopAnimation();
    tmrNext_->stop();
    services_.sound.StopSound();
}

void frmMainMenu::ResumeSession() {
    if (services_.settings.SequenceCount == 0)
        return;
    if (services_.settings.Sound == 2)
        services_.sound.PlayCurrentSound();
    // Moves the stretch start to now, so the paused time does not count toward the stretch's
    // steps.
    player_->SetStretchStart(services_.clock.secondsSinceMidnight());
    player_->ResumeAnimation();
    tmrNext_->start();
}

void frmMainMenu::RestartStretch() {
    PauseSession();
    ResumeSession();
}

// Without wave output the chime falls back to the system beep.
void frmMainMenu::playChime(const QString& fileName) {
    if (services_.sound.WaveOutputPresent())
        services_.sound.PlaySoundFile(services_.programDirectory + QLatin1Char('/') + fileName, false);
    else
        services_.sound.SystemBeep();
}

void frmMainMenu::tmrNext_Timer() {
    // A tick that arrives while a previous tick's handler is still running is dropped.
    if (stepGuard_)
        return;
    const GuardFlag guard(stepGuard_);
    // While the posture wait is being stepped, this tick does nothing else.
    if (player_->StepPostureWait())
        return;
    // Nothing is playing: the request to select stretches, or a stretch that would not open.
    if (player_->CurrentStretch() == 0)
        return;
    const playback::StretchEntry& stretch = services_.catalogue.entry(player_->CurrentStretch());
    const int32_t frame = player_->AnimationFrame();
    // A true result means the current stretch is over: it is counted, and the session either
    // completes or moves on. With Next disabled, the stretch is still counted but no next stretch
    // loads.
    if (FollowSessionStep(sessionStep_.Step(player_->StretchStart(), frame, stretch, services_.settings.UsePauses),
                          *player_)) {
        sessionStep_.CountPlayed();
        if (sessionStep_.SessionComplete(services_.settings.NumStretches))
            completeSession();
        else if (cmdNext_->isEnabled())
            nextStretchInSession();
        return;
    }
    // Otherwise the tick only updates the frame display, when that is switched on.
    if (services_.ShowFrame)
        pane_->showFrame(frame);
}

void frmMainMenu::nextStretchInSession() {
    // The chime sounds only on screen with Sound set to 1.
    if (!minimised_ && services_.settings.Sound == 1)
        playChime(QStringLiteral("done.wav"));
    player_->ResetPlayer();
    int index = 0;
    const QString file = player_->NextStretch(+1, index);
    // An empty file name leaves the player reset with nothing shown.
    if (!file.isEmpty())
        player_->ShowStretch(index, file);
}

void frmMainMenu::completeSession() {
    // On screen with Sound 2 and a sound still playing, it fades out; otherwise it stops, with the
    // done chime for Sound 1.
    if (!minimised_) {
        if (services_.settings.Sound == 2 && services_.sound.SoundPlaying()) {
            services_.sound.FadeOutSound();
        } else {
            services_.sound.StopSound();
            if (services_.settings.Sound == 1)
                playChime(QStringLiteral("done.wav"));
        }
    }
    EndSession();
    player_->ResetPlayer();
    sessionStep_.ResetPlayedCount();
    tmrNext_->stop();
    // Hidden in the tray, it hibernates at once and shows no done window.
    if (minimised_) {
        Hibernate();
        return;
    }
    {
        playback::frmDone done(finishServices_, finishState_);
        runModal(done);
    }
    ShowMessageImage(finishServices_, finishState_.CurrentImageName);
    MinimiseWindow();
}

void frmMainMenu::cmdStep_Click(int direction) {
    // The timer is stopped and both buttons are disabled while the stretch loads, so neither a
    // tick nor a second click steps in between.
    tmrNext_->stop();
    cmdNext_->setEnabled(false);
    cmdPrev_->setEnabled(false);
    int index = 0;
    const QString file = player_->NextStretch(direction, index);
    if (!file.isEmpty()) {
        player_->ShowStretch(index, file);
        // Manual steps count toward NumStretches too, so skipping ahead brings the session's end
        // nearer.
        sessionStep_.CountPlayed();
    }
    tmrNext_->start();
    cmdNext_->setEnabled(true);
    cmdPrev_->setEnabled(true);
    QCoreApplication::processEvents();
    if (cmdNext_->isVisible())
        cmdNext_->setFocus();
}

void frmMainMenu::tmrStartSession_Timer() {
    // Stopped first so that each start acts as a single shot; it is restarted only while a quit
    // waits.
    tmrStartSession_->stop();
    if (startGuard_)
        return;
    // A quit waits until no modal window's handler is running any more.
    if (QuitPending && modalDepth_ > 0) {
        tmrStartSession_->start();
        return;
    }
    const GuardFlag guard(startGuard_);
    if (QuitPending) {
        QuitPending = false;
        if (quitWithoutQuestion_)
            Quit();
        else
            cmdQuit_Click();
        return;
    }
    // Pending options open first, and the tick carries on to the session below.
    if (OptionsPending) {
        OptionsPending = false;
        cmdOptions_Click();
    }
    // Already in a session, only the background sound resumes.
    if (IsInSession()) {
        if (services_.settings.Sound == 2)
            services_.sound.PlayCurrentSound();
        return;
    }
    startSessionFromStartTimer();
}

void frmMainMenu::startSessionFromStartTimer() {
    // Without stretches there is no session: a message image or the request to choose stretches
    // shows instead.
    if (services_.settings.SequenceCount <= 0) {
        showMessageImageInsteadOfSession();
        return;
    }
    StartSession();
    player_->ResetPlayer();
    int index = 0;
    const QString file = player_->NextStretch(+1, index);
    sessionStep_.ResetPlayedCount();
    if (!file.isEmpty())
        player_->ShowStretch(index, file);
    // The timer starts even when nothing was shown; tmrNext_Timer ignores ticks while
    // CurrentStretch is 0.
    tmrNext_->start();
    ShowTrayTip();
    if (!minimised_ && services_.settings.Sound == 2)
        services_.sound.StartBackgroundSound();
}

void frmMainMenu::showMessageImageInsteadOfSession() {
    const Settings& settings = services_.settings;
    // An image shows only when messages are on, at least one exists, and the choice yields a name;
    // the window then goes to the tray.
    if (settings.ShowMessages && settings.SplashSequenceCount >= 1) {
        ShowTrayTip();
        playback::MessageImageChoice choice(services_.settings, services_.programDirectory,
                                            finishServices_.saveSettings);
        choice.NextMessageImage();
        finishState_.CurrentImageName = choice.CurrentImageName();
        if (!finishState_.CurrentImageName.isEmpty()) {
            ShowMessageImage(finishServices_, finishState_.CurrentImageName);
            MinimiseWindow();
            return;
        }
    }
    // Nothing to play and nothing to show: the window asks for stretches to be chosen.
    player_->ShowNoStretches();
}

}  // namespace movara::shell
